/*
 * Converts single values from a source field to a target field and compares the resulting text.
 * The source's field type selects the transformation, which then gets the value, the conversion
 * kind and both fields. Most fields come from a test data kind that the fixture creates for each
 * test, and others are built on the spot around a special format. The tests cover numbers, texts,
 * dates, yes/no fields and enumerations as well as unsupported combinations.
 */
#include <gtest/gtest.h>

#include "rules/formats/FormatDefs.h"
#include "rules/meta/MetaFeld.h"
#include "rules/transform/WertTransformation.h"
#include "tests/support/Meldung.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {
namespace {

// The "K" is the constant that KONSTANTE_ZUORDNUNG puts in place of the value; the other
// expectations show no trace of it.
std::string wandle(const IMetaFeld& quelle, const std::string& wert, const char* art, const IMetaFeld& ziel,
                   bool negativAufNull = false) {
  return getFeldtypWertTransformation(metaWert<std::string>(quelle, "Feldtyp"))
      .anwenden(wert, {parseKonvertierungsart(art), "K", negativAufNull}, quelle, ziel);
}

class WertTransformationTest : public testing::Test {
 protected:
  const IMetaFeld& feld(const char* name) const { return *meta->getFeld(name); }

  // The field only points to the format, so a test must keep the format in a variable of its own.
  template <typename Format>
  MetaFeld feldMit(const Format& format) const {
    return {meta.get(), {.pfad = "/X", .formatArt = Format::kFormatArt, .formatDaten = &format}};
  }

  std::unique_ptr<MetaDatenartVZApp> meta = testdatenart::erzeuge();
};

// Rounding takes halves away from zero (-12,5 gives -13), while AUFRUNDEN goes towards the larger
// number (-12,5 gives -12,00). Combined kinds round first and change the sign afterwards: 12,1
// goes up to 13 and becomes -13,00, where the reverse order would give -12,00. The names of the
// kinds are read without regard to case, and an empty name converts like "none".
TEST_F(WertTransformationTest, ConvertsByTheTypeOfTheSource) {
  // Without a conversion, surplus decimals and overlong texts pass unchanged, as "1,234" shows.
  // FOLGE_JAHR moves 29 February to the 28th when the next year has none and leaves a date of
  // zeros alone. A text target receives the date as it was, without the added year.
  const struct {
    const char* quelle;
    const char* wert;
    const char* art;
    const char* ziel;
    const char* ergebnis;
  } faelle[] = {{"Quote", "12,5", "RUNDEN", "Summe", "13,00"},
                {"Quote", "-12,5", "RUNDEN", "Anzahl", "-13"},
                {"Quote", "12,5", "ABRUNDEN", "Summe", "12,00"},
                {"Quote", "-12,5", "AUFRUNDEN", "Summe", "-12,00"},
                {"Quote", "12,4", "Runden_und_Vorzeichen_Wechsel", "Summe", "-12,00"},
                {"Quote", "12,1", "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", "Summe", "-13,00"},
                {"Quote", "12,9", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", "Summe", "-12,00"},
                {"Summe", "12,50", "VORZEICHEN_WECHSEL", "Quote", "-12,5"},
                {"Quote", "-12", "VORZEICHEN_WECHSEL", "Quote", "12"},
                {"Summe", "12,50", "VORZEICHEN_WECHSEL", "Name", "-13"},
                {"Quote", "12,5", "", "Summe", "12,50"},
                {"Quote", "12", "none", "Summe", "12,00"},
                {"Quote", "1,234", "", "Summe", "1,234"},
                {"Summe", "1,00", "KONSTANTE_ZUORDNUNG", "Name", "K"},
                {"Notiz", "abcdefghijkl", "TRUNCATE", "Name", "abcdefghij"},
                {"Notiz", "abcdefghijkl", "", "Name", "abcdefghijkl"},
                {"Ort", "abc", "TRUNCATE", "Name", "abc"},
                {"Erstellt", "20160229", "", "Stichtag", "29.02.2016"},
                {"Erstellt", "20160229", "FOLGE_JAHR", "Stichtag", "28.02.2017"},
                {"Stichtag", "29.03.2028", "FOLGE_JAHR", "Erstellt", "20290329"},
                {"Stichtag", "00.00.0000", "FOLGE_JAHR", "Erstellt", "00000000"},
                {"Stichtag", "01.02.2016", "FOLGE_JAHR", "Name", "01.02.2016"},
                {"Berichtigt", "X", "", "Geprueft", "ja"},
                {"Berichtigt", "X", "", "Name", "X"},
                {"Geprueft", "ja", "", "Berichtigt", "ja"},
                {"Farbe", "r", "WERTE_ZUORDNUNG", "Name", "r"},
                {"Konto", "DE1", "", "Name", "DE1"}};
  // Value, kind and target are added to a failure message, since many rows share the same source.
  for (const auto& [quelle, wert, art, ziel, ergebnis] : faelle) {
    EXPECT_EQ(wandle(feld(quelle), wert, art, feld(ziel)), ergebnis) << wert << ' ' << art << ' ' << ziel;
  }
}

TEST_F(WertTransformationTest, NumbersTakeTheTargetsSeparatorAndMayStopAtZero) {
  // Owns the field that summe refers to and must therefore stay in scope for the whole test.
  const auto mitPunkt = testdatenart::erzeuge({.dezimaltrenner = '.'});
  const auto& summe = *mitPunkt->getFeld("Summe");
  EXPECT_EQ(wandle(feld("Quote"), "3,4", "", summe), "3.40");
  EXPECT_EQ(wandle(summe, "3.40", "AUFRUNDEN", feld("Summe")), "4,00");
  // The flag turns a negative result into zero. It looks at the number after the change of sign:
  // 3,4 becomes -3,4 and then 0.00, while -3,4 becomes 3.40 and is kept.
  EXPECT_EQ(wandle(feld("Quote"), "-3,4", "", feld("Summe"), true), "0,00");
  EXPECT_EQ(wandle(feld("Quote"), "3,4", "VORZEICHEN_WECHSEL", summe, true), "0.00");
  EXPECT_EQ(wandle(feld("Quote"), "-3,4", "VORZEICHEN_WECHSEL", summe, true), "3.40");
  // The target is a text field, but rounding needs the value as a number, and 30 digits are too
  // many for that.
  EXPECT_THROW(wandle(feld("Quote"), std::string(30, '9'), "RUNDEN", feld("Notiz")), std::runtime_error);
}

TEST_F(WertTransformationTest, TakesTheWordsAndFormatsOfTheTarget) {
  const FormatJaNeinDef ziffern = {"1", "2"};
  EXPECT_EQ(wandle(feld("Geprueft"), "ja", "", feldMit(ziffern)), "1");
  EXPECT_EQ(wandle(feld("Geprueft"), "nein", "", feldMit(ziffern)), "2");
  // A word that is neither the source's yes nor its no passes through unchanged.
  EXPECT_EQ(wandle(feld("Geprueft"), "jein", "", feldMit(ziffern)), "jein");

  // Both dates of the range are rewritten in the target's pattern and joined with the target's
  // separator.
  const FormatDatumBereichDef monate = {.format = "yyyyMM", .vorgabeTrenner = "/"};
  EXPECT_EQ(wandle(feld("Zeitraum"), "01.02.2015-03.04.2016", "", feldMit(monate)), "201502/201604");

  const FormatDatumDef jahr = {.format = "yyyy"};
  EXPECT_EQ(wandle(feldMit(jahr), "2016", "FOLGE_JAHR", feldMit(jahr)), "2017");
  // A year alone doesn't supply the day and month that the target's format asks for.
  EXPECT_THROW(wandle(feldMit(jahr), "2016", "", feld("Stichtag")), std::exception);
}

TEST_F(WertTransformationTest, MapsAnEnumerationThroughItsTableForTheTarget) {
  // Tables never come from generated rows.
  struct MitTabelle : IMetaFeld {
    // Keeps only a reference, so the wrapped field must outlive this object.
    explicit MitTabelle(const IMetaFeld& original) : feld(original) {}
    const MetaSchluesselMenge& getSchluessel() const override { return feld.getSchluessel(); }
    const std::string& getName() const override { return feld.getName(); }
    const boost::any& getWert(const std::string& key) const override { return feld.getWert(key); }
    const std::string& getKZ(unsigned long i, unsigned long j) const override { return feld.getKZ(i, j); }
    const std::string& getSB(unsigned long i, unsigned long j) const override { return feld.getSB(i, j); }
    std::string convert(const std::string& wert, const DarstellungsInformation&, bool,
                        const IDefdatenSteuernummer*) const override {
      return wert;
    }
    // Builds the table from the first parameter, the name of the target, so the test can see which
    // target was asked for.
    boost::any getWertParams(const std::string&, const MetaParameter& params) const override {
      return WertZuordnung{{"r", "rot in " + boost::any_cast<std::string>(params.at(0))}};
    }
    const IMetaFeld& feld;
  };
  const MitTabelle farbe(feld("Farbe"));
  EXPECT_EQ(wandle(farbe, "r", "WERTE_ZUORDNUNG", feld("Notiz")), "rot in Notiz");
  // The table is used only for a suitable target together with WERTE_ZUORDNUNG. For an amount
  // field, or without that kind, the key r remains.
  EXPECT_EQ(wandle(farbe, "r", "WERTE_ZUORDNUNG", feld("Summe")), "r");
  EXPECT_EQ(wandle(farbe, "r", "", feld("Notiz")), "r");
}

TEST_F(WertTransformationTest, RejectsWhatItDoesNotKnow) {
  // The message gives the kind in capitals although it was passed in lower case, and it ends with
  // a line break.
  EXPECT_EQ(meldungVon([&] { wandle(feld("Name"), "a", "folge_jahr", feld("Ort")); }),
            "Die Konvertierungsart 'FOLGE_JAHR' wird für das Feld 'Name' nicht unterstützt\n");
  // The kind is refused even for an empty value, so the check doesn't depend on there being
  // something to convert.
  EXPECT_THROW(wandle(feld("Zeitraum"), "", "FOLGE_JAHR", feld("Zeitraum")), std::runtime_error);
  EXPECT_EQ(meldungVon([] { getFeldtypWertTransformation("zahl"); }), "Der Feldtyp 'zahl' wird nicht unterstützt.");
  // The cast creates a kind outside the known ones, which the parser of names couldn't deliver.
  EXPECT_EQ(meldungVon([] { toString(Konvertierungsart{12}); }), "Unbekannte KovnertierungsArt.");
}

}  // namespace
}  // namespace queltorules_30_0
