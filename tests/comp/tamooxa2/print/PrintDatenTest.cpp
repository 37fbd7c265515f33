/*
 * Asks PrintDaten for field descriptions, display texts and positions of values, with a small rule
 * set in place of a real one. The fixture links three things: the rule set supplies the meta data,
 * the block of lauf holds the values a test sets, and daten answers from both. Warnings and errors
 * are read from the log of lauf.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/tamooxa2/print/formatter/Formatter.h"
#include "rules/engine/IQRValidator.h"
#include "tests/support/Drucklauf.h"
#include "tests/support/datenart/TestDatenart.h"

namespace tamo::oxa2 {
namespace {

using testing::ElementsAre;

/// A rule set that has meta data and checks nothing.
class Lagerbericht : public rules::IQRValidator {
 public:
  // The flag has to be set before erzeuge builds the meta data from the definition.
  explicit Lagerbericht(bool feldnamenEindeutig) : datenart_(rules::testdatenart::kDatenart) {
    datenart_.feldnamenEindeutig = feldnamenEindeutig;
    meta_ = rules::testdatenart::erzeuge(datenart_);
  }

  void checkAll(rules::IDaten*, const rules::Applikationsbedingungen&, rules::IErgebnis*,
                const rules::ValidierungsModus&, rules::ILogger*) override {}
  void check(rules::IDaten*, const rules::IdentifierMenge&, const rules::Applikationsbedingungen&, rules::IErgebnis*,
             const rules::ValidierungsModus&, rules::ILogger*) override {}
  rules::IMetaDatenartVZApp* getMeta() override { return meta_.get(); }
  boost::any getWert(const std::string& schluessel) const override { return meta_->getWert(schluessel); }

 private:
  rules::MetaDatenartDef datenart_;
  // Declared after datenart_, from which it is built, and so destroyed before it.
  std::unique_ptr<rules::MetaDatenartVZApp> meta_;
};

struct PrintDatenTest : testing::Test {
  static OXAIdentifier feld(const std::string& name) { return {"/Bericht/" + name, {1, 1}}; }

  // Must come before lauf, which is given its address; daten in turn refers into lauf.
  Lagerbericht regeln{false};
  test::Drucklauf lauf{{}, &regeln};
  PrintDaten& daten = lauf.daten;
};

TEST_F(PrintDatenTest, DescribesAFieldFromTheMetaData) {
  EXPECT_EQ(daten.getFeldtyp(feld("Summe")), "GeldBetragMitCent");
  EXPECT_EQ(daten.getNachkommastellen(feld("Summe")), 2);
  // A known field without a number of places gives -1, whereas an unknown field gives 0.
  EXPECT_EQ(daten.getNachkommastellen(feld("Name")), -1);
  EXPECT_EQ(daten.getFormat(feld("Stichtag")), "TT.MM.JJJJ");
  EXPECT_EQ(daten.getFormat(feld("Name")), "");
  EXPECT_EQ(daten.getSonderdruck(feld("Summe")), "fett");
  EXPECT_TRUE(daten.istErsteSeiteFeld(feld("Summe")));
  // Indices ending in 1 give the Kennzahl and indices ending in 2 give an empty text; the 7 in
  // between does no harm.
  EXPECT_EQ(daten.getKennzahl(OXAIdentifier("/Bericht/Summe", {1, 7, 1})), "90");
  EXPECT_EQ(daten.getKennzahl(OXAIdentifier("/Bericht/Summe", {1, 2})), "");
  EXPECT_EQ(daten.getSachbereich(feld("Summe")), "11");

  daten.setOhneKennzahlen(true);
  EXPECT_EQ(daten.getKennzahl(feld("Summe")) + daten.getSachbereich(feld("Summe")), "");
  EXPECT_THAT(lauf.protokoll.nimm(iface::Warn), ElementsAre());
}

TEST_F(PrintDatenTest, AnUnknownFieldGetsDefaultsAndAWarning) {
  const OXAIdentifier fremd = feld("Fremd");
  EXPECT_EQ(daten.getNachkommastellen(fremd), 0);
  EXPECT_THAT(lauf.protokoll.nimm(iface::Warn),
              ElementsAre("Meta-Informationen zum Feld /Bericht/Fremd nicht gefunden"));
  // The joined text is empty only if all five answers are empty.
  EXPECT_EQ(daten.getKennzahl(fremd) + daten.getSachbereich(fremd) + daten.getFeldtyp(fremd) +
                daten.getSonderdruck(fremd) + daten.getFormat(fremd),
            "");
  EXPECT_FALSE(daten.istErsteSeiteFeld(fremd));
  EXPECT_EQ(daten.getOberflaechenwert("/Bericht/Fremd", "r"), "r");
}

// The lookup minds case: g gives Grün, while G is not listed and comes back unchanged. A field
// that is no enumeration gives an empty text and an error.
TEST_F(PrintDatenTest, DisplayTextsAreForListedValuesOfEnumerations) {
  EXPECT_EQ(daten.getOberflaechenwert("/Bericht/Farbe", "g"), "Grün");
  EXPECT_EQ(daten.getOberflaechenwert("/Bericht/Farbe", "G"), "G");
  EXPECT_EQ(daten.getOberflaechenwert("/Bericht/Summe", "1"), "");
  EXPECT_THAT(lauf.protokoll.fehler(),
              ElementsAre("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: /Bericht/Summe"));
}

TEST_F(PrintDatenTest, TheDisplayTextIsPrintedOnlyWhereThePageDescriptionAsks) {
  namespace formatter = print2::businesslogic::formatter;
  const print2::DataField farbe({.kennung = "/Bericht/Farbe", .wert = "bl"});
  formatter::FieldContext ctx(&farbe);
  ctx.formatState = &lauf.state;
  ctx.printDaten = &daten;
  std::string format = "Enumeration";
  std::string spalte;

  auto& lokal = lauf.state.openScope();
  EXPECT_EQ(formatter::getFormatter(format)->format(ctx, &spalte), "bl");
  // Once the variable exists in the open scope, bl is printed as Blau; the column keeps the stored
  // bl.
  lokal.setStringVariable("oberflaechenwertDrucken", "");
  EXPECT_EQ(formatter::getFormatter(format)->format(ctx, &spalte), "Blau");
  EXPECT_EQ(spalte, "bl");
}

TEST_F(PrintDatenTest, APathFindsTheFirstInstanceAndAllThatFollows) {
  lauf.block.setWert(feld("Anzahl"), "1");
  lauf.block.setWert(OXAIdentifier("/Bericht/Posten/Betrag", {1, 1, 1}), "2");
  lauf.block.setWert(OXAIdentifier("/Bericht/Posten/Kennung", {1, 2, 1}), "3");
  lauf.block.setWert(feld("Summe"), "4");

  std::shared_ptr<iface::IPrintDatenIterator> iterator;
  ASSERT_TRUE(daten.getIteratorFuerPfad("/Bericht/Posten/Betrag", iterator));
  // The failed search must leave the iterator where it was, since the next lines go on using it.
  EXPECT_FALSE(daten.getIteratorFuerPfad("/Bericht/Name", iterator));
  EXPECT_EQ(daten.getXPath(iterator->getIdentifier()), "/Nutzdaten[1]/Bericht[1]/Posten[1]/Betrag[1]");
  std::string werte;
  // Starts at Betrag and runs on to the end of the block, so the 1 stored ahead of it is left out.
  for (; iterator->istGueltig(); iterator->weiterschalten()) werte += daten.getWert(iterator->getIdentifier());
  EXPECT_EQ(werte, "234");

  EXPECT_TRUE(daten.existiertFeld("/Bericht/Summe"));
  // Kennung has a value, but under the second Posten, and the question is about the first
  // instance. A path that stops at the group throws instead.
  EXPECT_FALSE(daten.existiertFeld("/Bericht/Posten/Kennung"));
  EXPECT_THROW(daten.existiertFeld("/Bericht"), std::invalid_argument);
}

TEST_F(PrintDatenTest, UniqueNamesHaveTwoIndicesAndAPath) {
  std::string pfad = "bleibt";
  EXPECT_FALSE(daten.getPfadName("Betrag", pfad));
  EXPECT_EQ(pfad, "bleibt");

  Lagerbericht eindeutig(true);
  // Reads the same block under a rule set with unique names, so the bare name Betrag with two
  // indices is enough.
  const PrintDaten kurz(&lauf.block, 0, 1, &eindeutig, nullptr, "", nullptr);
  lauf.block.setWert(OXAIdentifier("Betrag", {1, 1}), "2");
  EXPECT_TRUE(kurz.existiertFeld("Betrag"));
  EXPECT_TRUE(kurz.getPfadName("Betrag", pfad));
  EXPECT_EQ(pfad, "/Bericht/Posten/Betrag");
}

}  // namespace
}  // namespace tamo::oxa2
