/*
 * Pins the static tables of the 2017 ruleset, and the services built on them, to hand-written
 * samples. Several tests start from getMetaDatenartVZApp() and unpack a boost::any by key, which
 * makes the exact stored type part of the check. The last test joins the field table, the XML
 * writer and the reader: it fills every field, writes the filing and compares what is read back.
 * No test writes to the tables, so the order in which they run does not matter.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "rules/values/Pfade.h"
#include "rules/xml/IXMLWriter.h"
#include "ruleset/ustva_2017/Definitionen.h"
#include "ruleset/ustva_2017/Felder.h"
#include "ruleset/ustva_2017/Meta_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/Pflichtlisten.h"
#include "ruleset/ustva_2017/SchemaKnoten.h"
#include "tests/rules/xml/Lesevorgang.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;
using Meta = IMetaDatenartVZApp;
using testing::ElementsAre;
using testing::Field;

// The lookup takes a unique name such as "Kz09_2" as well as a full path; the tests below use
// both. A null pointer in the answer becomes an exception carrying the name, so a wrong name fails
// its test instead of being dereferenced.
const IMetaFeld& metaFeld(const std::string& name) {
  const auto* feld =
      boost::any_cast<const IMetaFeld*>(getMetaDatenartVZApp()->getWertParams(Meta::KEY_MetaFeld, {name}));
  if (!feld) throw std::invalid_argument(name);
  return *feld;
}

// An element that occurs in several containers has a suffix in its name: Kz09 is Kz09_2 in the
// advance return and Kz09_1 in the special prepayment, while Kz81 stays bare. The Kennzahl drops a
// leading zero, so Kz09 gives "9", and Kz23_Begruendung has none. Numbers count from 0, hence 117
// as the last of 118.
TEST(Feldtabelle, DerivesNumbersNamesAndKennzahlenThatOthersRelyOn) {
  const struct {
    int nummer;
    const char* name;
    const char* pfadEnde;
    const char* kennzahl;
    const char* zeile;
    const char* eingefuegt;
    const char* typ;
  } faelle[] = {
      {0, "Erstellungsdatum", "/Anmeldungssteuern/Erstellungsdatum", "", "0", "E", "Datum"},
      {1, "Name_0", "/DatenLieferant/Name", "", "0", "E", "String"},
      {12, "Str_0", "/Berater/Str", "", "0", "", "String"},
      {27, "Vorname_1", "/Mandant/Vorname", "", "0", "E", "String"},
      {31, "Name_3", "/Unternehmer/Name", "", "0", "", "String"},
      {49, "Jahr_2", "/Umsatzsteuervoranmeldung/Jahr", "", "0", "", "Datum"},
      {50, "Zeitraum", "/Umsatzsteuervoranmeldung/Zeitraum", "", "0", "", "Enumeration"},
      {52, "Kz09_2", "/Umsatzsteuervoranmeldung/Kz09", "9", "0", "E", "String"},
      {53, "Kz10_1", "/Umsatzsteuervoranmeldung/Kz10", "10", "14", "S", "Ja"},
      {57, "Kz23_Begruendung_2", "/Umsatzsteuervoranmeldung/Kz23_Begruendung", "", "76", "", "String"},
      {92, "Kz81", "/Umsatzsteuervoranmeldung/Kz81", "81", "26", "", "GeldBetragOhneCent"},
      {103, "Kz98", "/Umsatzsteuervoranmeldung/Kz98", "98", "35", "", "GeldBetragMitCent"},
      {105, "Steuernummer_0", "/Dauerfristverlaengerung/Steuernummer", "", "0", "", "Steuernummer"},
      {111, "Kz09_1", "/Umsatzsteuersondervorauszahlung/Kz09", "9", "5", "", "String"},
      {112, "Kz10_0", "/Umsatzsteuersondervorauszahlung/Kz10", "10", "22", "", "Ja"},
      {117, "Kz38", "/Umsatzsteuersondervorauszahlung/Kz38", "38", "25", "", "GeldBetragOhneCent"},
  };
  EXPECT_EQ(felder().size(), 118U);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const IMetaFeld& feld = metaFeld(fall.name);
    EXPECT_EQ(metaWert<int>(feld, IMetaFeld::KEY_Validierung), fall.nummer);
    EXPECT_THAT(metaWert<std::string>(feld, IMetaFeld::KEY_PfadName), testing::EndsWith(fall.pfadEnde));
    EXPECT_EQ(feld.getKZ(1, 1), fall.kennzahl);
    // Looks at the first character of the C string: "11" is expected with a Kennzahl, an empty
    // text without one.
    EXPECT_EQ(feld.getSB(1, 1), *fall.kennzahl ? "11" : "");
    EXPECT_EQ(metaWert<std::string>(feld, IMetaFeld::KEY_VordruckZeilennummer), fall.zeile);
    EXPECT_EQ(metaWert<std::string>(feld, IMetaFeld::KEY_EingefuegtKennzeichen), fall.eingefuegt);
    EXPECT_EQ(metaWert<std::string>(feld, IMetaFeld::KEY_Feldtyp), fall.typ);
  }
}

// Both lists hold field numbers in table order and must match exactly, so a field that gains a
// label or a separate print text has to be entered here. Field 117 (Kz38) has two different texts;
// field 111 (Kz09_1) has neither.
TEST(Feldtabelle, LabelsEveryLineOfTheFormsAndSomeDifferentlyInPrint) {
  std::vector<int> ohneText;
  std::vector<int> andersImDruck;
  for (const Feld& feld : felder()) {
    const auto& text = metaWert<std::string>(metaFeld(feld.pfad), IMetaFeld::KEY_OberflaechenText);
    if (text.empty()) ohneText.push_back(feld.nummer);
    if (text != metaWert<std::string>(metaFeld(feld.pfad), IMetaFeld::KEY_DruckText))
      andersImDruck.push_back(feld.nummer);
  }
  EXPECT_THAT(ohneText, ElementsAre(0, 1, 2, 3, 4, 5, 6, 26, 27, 28, 29, 52, 106, 111));
  EXPECT_THAT(andersImDruck, ElementsAre(56, 58, 59, 107, 113, 115, 116, 117));
}

// any_cast needs the exact type, so a text stored as const char* would fail here. Three outcomes
// are kept apart: BranchUrsprung holds an empty string, AppVersion is a known key with an empty
// any, and an unknown key throws.
TEST(Eigenschaften, HaveTheirTypesAndRefuseOtherKeys) {
  for (const auto& [key, text] : std::map<std::string, std::string>{
           {"Datenart", "UStVA"}, {"VZ", "2017"}, {"BranchUrsprung", ""}, {"Version", "1.6.9.8.8"}}) {
    EXPECT_EQ(boost::any_cast<std::string>(getEigenschaft(key)), text);
  }
  EXPECT_EQ(boost::any_cast<char>(getEigenschaft("Dezimaltrenner")), '.');
  EXPECT_TRUE(boost::any_cast<bool>(getEigenschaft("VZbasiert")));
  EXPECT_TRUE(getEigenschaft("AppVersion").empty());
  EXPECT_TRUE(getEigenschaft("MaxAnzahlUSB").empty());
  EXPECT_THAT([] { getEigenschaft("Jahr"); },
              testing::ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));
}

TEST(Pflichtlisten, MakeDateAndSenderMandatoryForAnyFiling) {
  // The one field given is neither sender nor date, yet all five mandatory fields come back.
  const IdentifierImpl angegeben("Kz83", {1, 1, 1, 1}, KeinUntersachbereich);
  const boost::any antwort =
      getMetaDatenartVZApp()->getWertParams(Meta::KEY_PflichtFelder, {IdentifierMenge{&angegeben}});
  std::vector<std::string> pflicht;
  for (const IIdentifier* feld : boost::any_cast<IdentifierMenge>(antwort)) {
    // The answer holds raw pointers that the caller must delete, and the unique_ptr does so once
    // the text is taken. Afterwards `antwort` still contains the dangling pointers and must not be
    // read again.
    pflicht.push_back(feldText(*std::unique_ptr<const IIdentifier>(feld)));
  }
  const std::string absender = "/[]/Anmeldungssteuern[1]/DatenLieferant[0]/";
  EXPECT_THAT(pflicht, ElementsAre(absender + "Name[0]", absender + "Ort[0]", absender + "PLZ[0]",
                                   absender + "Strasse[0]", "/[]/Anmeldungssteuern[1]/Erstellungsdatum[0]"));

  const auto& liste = metaWert<Pflichtliste>(*getMetaDatenartVZApp(), Meta::KEY_VordruckPflichtfeld);
  ASSERT_EQ(liste.size(), 1U);
  EXPECT_TRUE(liste[0].hatVordruckAngabe({IdentifierImpl("Ort_0", {1, 1, 1}, KeinUntersachbereich)},
                                         KeinUntersachbereich, "Anmeldungssteuern"));
  EXPECT_FALSE(liste[0].hatVordruckAngabe({angegeben}, KeinUntersachbereich, "Anmeldungssteuern"));
}

// The gap between the two semicolons and the end after the last one add no entry, so the second
// text gives two entries, A and B.
TEST(Pflichtlisten, SkipEmptyPartsOfAFieldList) {
  EXPECT_TRUE(parseFeldIndexListe("").empty());
  EXPECT_THAT(parseFeldIndexListe("A[1,2];;B[3];"),
              ElementsAre(Field(&FeldIndexAngabe::indizes, ElementsAre(1, 2)), Field(&FeldIndexAngabe::name, "B")));
}

TEST(SchemaKnoten, StandInDocumentOrder) {
  const struct {
    int id;
    char art;
    const char* pfad;
  } faelle[] = {
      {0, 'V', ""},
      {2, 'X', "/{}:@art"},
      {3, 'K', "/{}:DatenLieferant"},
      {10, 'F', "/{}:Erstellungsdatum"},
      {11, 'K', "/{}:Steuerfall"},
      {57, 'K', "/{}:Steuerfall/{}:Umsatzsteuervoranmeldung"},
      {128, 'F', "/{}:Steuerfall/{}:Umsatzsteuersondervorauszahlung/{}:Kz38"},
  };
  // The id doubles as the index into the list: 129 nodes have the ids 0 to 128. A container stands
  // before its content, as 11 (Steuerfall) does before 57.
  ASSERT_EQ(schemaKnoten().size(), 129U);
  for (const auto& [id, art, pfad] : faelle) {
    const XmlSchemaKnoten& knoten = schemaKnoten()[id];
    EXPECT_EQ(knoten.getId(), id);
    EXPECT_EQ(knoten.getArt(), art) << id;
    EXPECT_EQ(knoten.getPfad(), std::string("/{}:Anmeldungssteuern") + pfad);
  }
  EXPECT_EQ(schemaKnoten()[10].getElternPfad(), "/{}:Anmeldungssteuern");
}

TEST(SchemaKnoten, CarryEveryFieldThroughWriterAndReader) {
  DatenImpl daten;
  for (const Feld& feld : felder()) {
    // The value is hard on the round trip: markup characters need escaping, an XML parser turns a
    // bare "\r\n" into "\n", and ä and € depend on the encoding. The unique name at the end makes
    // each value different, so two swapped fields would show.
    daten.setWert(IdentifierImpl(feld.pfad, std::vector<int>(feld.ebenen(), 1), KeinUntersachbereich),
                  "<ä&€>\r\n" + feld.uniqueName);
  }
  const Meta& meta = *getMetaDatenartVZApp();
  const std::string xml = metaWert<const IXMLWriter*>(meta, Meta::KEY_XMLWriter)
                              ->write(daten, {{"@version", "201701"}, {"@art", "UStVA"}}, {}, nullptr);
  EXPECT_THAT(xml, testing::HasSubstr(R"(<Anmeldungssteuern art="UStVA" version="201701">)"));

  const Lesevorgang vorgang(*metaWert<const IXMLReader*>(meta, Meta::KEY_XMLReader), xml);
  EXPECT_EQ(vorgang.werte(), alsZeilen(daten));
  EXPECT_THAT(vorgang.codes, testing::IsEmpty());
}

}  // namespace
}  // namespace tamo_ustva_2017
