/*
 * Asks the fields of a small test data kind for their metadata by string key and checks answers,
 * conversions and error texts. Plain properties come through metaWert and getWert, while
 * getWertParams takes a list of boost::any for answers that depend on a display setting, a value
 * or a target field. The fixture builds the data kind anew for each test, and feld looks a field
 * up in it by name. Since boost::any is cast by its exact stored type, the type of a parameter or
 * answer is part of what is checked.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/formats/DarstellungsInformation.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/meta/MetaFeld.h"
#include "tests/rules/verify/EinLand.h"
#include "tests/support/Meldung.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {
namespace {

using namespace std::string_literals;

class MetaFeldTest : public testing::Test {
 protected:
  const IMetaFeld& feld(const char* name) const { return *meta->getFeld(name); }

  std::unique_ptr<MetaDatenartVZApp> meta = testdatenart::erzeuge();
};

DarstellungsInformation darstellung(std::initializer_list<std::pair<const char*, const char*>> werte) {
  DarstellungsInformation information;
  for (const auto& [schluessel, wert] : werte) information.setWert(schluessel, wert);
  return information;
}

TEST_F(MetaFeldTest, AnswersFromRowFormatAndDataKind) {
  const auto& summe = feld("Summe");
  const std::pair<const char*, const char*> texte[] = {{"Name", "Summe"},
                                                       {"PfadName", "/Bericht/Summe"},
                                                       {"UniqueName", "Summe"},
                                                       {"FormatKennzeichen", "G"},
                                                       {"Sonderdruck", "fett"},
                                                       {"EingefuegtKennzeichen", "E"},
                                                       {"VordruckZeilennummer", "7"},
                                                       {"DruckText", "Summe der Posten"},
                                                       {"OberflaechenText", "Gesamt"},
                                                       {"Feldtyp", "GeldBetragMitCent"}};
  for (const auto& [key, text] : texte) EXPECT_EQ(metaWert<std::string>(summe, key), text) << key;
  EXPECT_EQ(metaWert<int>(summe, "Validierung"), 2);
  EXPECT_EQ(metaWert<char>(summe, "DezimalTrenner"), ',');
  EXPECT_TRUE(metaWert<bool>(summe, "ErsteSeiteFeld") && metaWert<bool>(summe, "NutzdatenFeld"));
  EXPECT_FALSE(metaWert<bool>(summe, "GlobalesFeld"));
  EXPECT_EQ(metaWert<long>(feld("Notiz"), "MaxZeile"), 3);
  EXPECT_THAT(metaWert<std::vector<long>>(feld("Wert"), "MaxIndices"), testing::ElementsAre(3, 200, 1));
  // These keys are defined but have no value for Summe, so an empty boost::any comes back; a key
  // that is not defined throws instead.
  for (const char* key : {"InterneNr", "Zusatzpruefung", "Muster"}) EXPECT_TRUE(summe.getWert(key).empty()) << key;
  EXPECT_THROW(summe.getWert("Vordruck"), SchluesselNichtDefiniertException);

  using Kategorien = FormatDefinitionString::KategorieWerte;
  EXPECT_TRUE(metaWert<Kategorien>(summe, "EnumerationCategoryValues").empty());
  EXPECT_EQ(metaWert<Kategorien>(feld("Farbe"), "EnumerationCategoryValues").at("r").at("Ton"), "warm");
}

TEST_F(MetaFeldTest, IsMandatoryOnlyWhenSoInEveryInstance) {
  EXPECT_TRUE(metaWert<bool>(feld("Name"), "Pflichtfeld") && metaWert<bool>(feld("Name"), "VordruckPflichtfeld"));
  // Titel is required in instance 2 of Anlage but not in 1 or 3, as PflichtTest shows, and that
  // does not make the field mandatory as a whole.
  EXPECT_FALSE(metaWert<bool>(feld("Titel"), "Pflichtfeld") || metaWert<bool>(feld("Titel"), "VordruckPflichtfeld"));
}

TEST_F(MetaFeldTest, FindsCodeNumbers) {
  EXPECT_EQ(feld("Summe").getKZ(1, 1), "90");
  EXPECT_EQ(feld("Summe").getSB(1, 1), "11");
  EXPECT_EQ(feld("Summe").getKZ(2, 1), "");
  // The three instances of Anlage share those of the first.
  EXPECT_EQ(feld("Titel").getKZ(3, 1), "40");
  // Joined into one string, the lookups are empty together only if each one is: instance 4 lies
  // past the three of Anlage, 0 lies before the first, and 2 as second argument has no entry.
  EXPECT_EQ(feld("Titel").getKZ(4, 1) + feld("Titel").getKZ(0, 1) + feld("Titel").getKZ(1, 2), "");

  // Semicolons separate entries and commas their parts. The entry 2,1 has just two parts and is
  // dropped, and the later entry for 1,1 replaces a with b, so two of the four remain.
  EXPECT_EQ(MetaFeld::leseKennzahlListe("1,1,a;2,1;1,1,b;2,3,c"), (Kennzahlen{{{1, 1}, "b"}, {{2, 3}, "c"}}));
  EXPECT_THROW(MetaFeld::leseKennzahlListe("x,1,a"), boost::bad_lexical_cast);
}

TEST_F(MetaFeldTest, LengthsFollowTheDisplaySettings) {
  // With zeros optional a date runs from 1.1.2016 with 8 characters to 01.01.2016 with 10. A
  // period is two dates and a dash: 8 + 1 + 8 = 17 up to 10 + 1 + 10 = 21.
  const auto kurzesDatum = darstellung(
      {{"DatumReihenfolge", "TMJ"}, {"DatumBereichTrenner", "-"}, {"DatumTrenner", "."}, {"DatumNullenOptional", "j"}});
  // Name ignores a parameter it has no use for. Geprueft can show either word, so jawohl and n
  // give 1 to 6, whereas for Berichtigt just the word for true counts and both limits are 6.
  const struct {
    const char* name;
    MetaParameter params;
    int min;
    int max;
  } faelle[] = {{"Name", {}, 1, 10},
                {"Name", {"ignored"s}, 1, 10},
                {"Farbe", {}, 1, 2},
                {"Erstellt", {}, 8, 8},
                {"Erstellt", {kurzesDatum}, 8, 10},
                {"Zeitraum", {kurzesDatum}, 17, 21},
                {"Geprueft", {darstellung({})}, 2, 4},
                {"Geprueft", {darstellung({{"WertWahr", "jawohl"}, {"WertFalsch", "n"}})}, 1, 6},
                {"Berichtigt", {darstellung({})}, 1, 1},
                {"Berichtigt", {darstellung({{"WertWahr", "jawohl"}, {"WertFalsch", "n"}})}, 6, 6}};
  for (const auto& [name, params, min, max] : faelle) {
    EXPECT_EQ(boost::any_cast<int>(feld(name).getWertParams("MinLaenge", params)), min) << name;
    EXPECT_EQ(boost::any_cast<int>(feld(name).getWertParams("MaxLaenge", params)), max) << name;
  }
  EXPECT_EQ(meldungVon([&] { feld("Erstellt").getWertParams("MinLaenge", {1}); }),
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST_F(MetaFeldTest, FaultyRowsFailClearly) {
  const char* const keine[] = {nullptr};
  // The value list holds nothing but a null pointer, so there is no text to measure. Such a field
  // can be built and fails when asked for its length; formatArt 9 is refused by the constructor
  // already.
  const FormatEnumerationDef leer = {.werte = keine};
  const MetaFeld ohneWerte(meta.get(), {.pfad = "/X", .formatArt = FormatArt::Enumeration, .formatDaten = &leer});
  EXPECT_THROW(ohneWerte.getWert("MaxLaenge"), std::runtime_error);
  EXPECT_THROW(MetaFeld(meta.get(), {.pfad = "/X", .formatArt = 9, .formatDaten = &leer}), std::invalid_argument);
}

TEST_F(MetaFeldTest, ChecksOneValue) {
  // An invalid value is reported by an exception, not by false. Summe has the comma as decimal
  // separator, so 12,50 passes and 12.50 throws.
  EXPECT_TRUE(boost::any_cast<bool>(feld("Summe").getWertParams("Validierung", {"12,50"s})));
  EXPECT_EQ(meldungVon([&] { feld("Summe").getWertParams("Validierung", {"12.50"s}); }),
            "Der Wert '12.50' ist für das Feld '/Bericht/Summe' nicht gültig.");
  // Given the text alone, the tax number stays unchecked and the answer is a ValidType. With
  // definitions it is a bool, so callers have to expect both types.
  EXPECT_EQ(boost::any_cast<ValidType>(feld("Steuernummer").getWertParams("Validierung", {"x"s})),
            ValidType::Ungeprueft);
  EXPECT_EQ(meldungVon([&] { feld("Summe").getWertParams("Validierung", {}); }),
            "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung.");
}

TEST_F(MetaFeldTest, ChecksAndConvertsATaxNumberByTheHostsDefinitions) {
  const EinLand bayern;
  // boost::any keeps the static type it is given, so the pointer is declared with the interface
  // type; passing &bayern directly would store a const EinLand*, which a cast to the interface
  // pointer does not match.
  const IDefdatenSteuernummer* defdaten = &bayern;
  const auto& nummer = feld("Steuernummer");
  EXPECT_TRUE(boost::any_cast<bool>(nummer.getWertParams("Validierung", {"9181081508155"s, defdaten})));
  EXPECT_EQ(meldungVon([&] {
              nummer.getWertParams("Validierung", {"9181081508156"s, defdaten});
            }),
            "Der Wert '9181081508156' ist für das Feld '/Bericht/Steuernummer' nicht gültig.");

  // Shown, 9181081508155 loses its leading 9 and the 0 in fifth place; 181, 815 and 08155 are set
  // apart by slashes and @91 is added. Reading it back restores both digits, and a wrong last
  // digit is refused in that direction too.
  const auto anzeige = darstellung({{"KonvertiereSteuernummer", "j"}});
  EXPECT_EQ(nummer.convert("9181081508155", anzeige, true, defdaten), "181/815/08155@91");
  EXPECT_EQ(nummer.convert("181/815/08155@91", anzeige, false, defdaten), "9181081508155");
  EXPECT_THROW(nummer.convert("181/815/08156@91", anzeige, false, defdaten), FormalUngueltigException);
}

TEST_F(MetaFeldTest, ConvertsBetweenInternalAndShownForm) {
  const auto anzeige = darstellung({{"DezimalTrenner", "."},
                                    {"DatumReihenfolge", "TMJ"},
                                    {"DatumBereichTrenner", "-"},
                                    {"DatumTrenner", "/"},
                                    {"KonvertiereEnumerationen", "j"}});
  const struct {
    const char* name;
    const char* intern;
    const char* gezeigt;
  } faelle[] = {{"Summe", "-12,50", "-12.50"}, {"Erstellt", "20160229", "29/02/2016"}, {"Farbe", "g", "Grün"}};
  // The flag true converts from internal to shown form, false goes back. A value already in shown
  // form is refused as internal input, so converting twice is an error and not a silent no-op.
  for (const auto& fall : faelle) {
    EXPECT_EQ(feld(fall.name).convert(fall.intern, anzeige, true, nullptr), fall.gezeigt);
    EXPECT_EQ(feld(fall.name).convert(fall.gezeigt, anzeige, false, nullptr), fall.intern);
    EXPECT_THROW(feld(fall.name).convert(fall.gezeigt, anzeige, true, nullptr), FormalUngueltigException) << fall.name;
  }
  EXPECT_EQ(feld("Notiz").convert("a\r\nb", anzeige, true, nullptr), "a\nb");
  EXPECT_EQ(feld("Roh").convert("zu\r\nlang", anzeige, true, nullptr), "zu\r\nlang");
  EXPECT_THAT(meldungVon([&] { feld("Farbe").convert("g", anzeige, false, nullptr); }),
              testing::AllOf(
                  testing::StartsWith("Der Wert 'g' ist mit der gegebenen Darstellungsinformation formal ungueltig: "),
                  testing::EndsWith("ist keine Farbe.")));
}

TEST_F(MetaFeldTest, HandsAValueOnOnlyWhenTheTargetTakesIt) {
  // Returns the converted value or the text of the exception, so that both outcomes compare as
  // strings. An exception not derived from std::runtime_error passes through and fails the test.
  const auto uebertrage = [&](const char* quelle, const std::string& wert, const char* ziel, const std::string& art) {
    try {
      return boost::any_cast<std::string>(
          feld(quelle).getWertParams("WertTransformation", {wert, &feld(ziel), art, ""s, false}));
    } catch (const std::runtime_error& fehler) {
      return std::string(fehler.what());
    }
  };
  // Halves are rounded away from zero: 12,50 becomes 13 and -12,50 becomes -13. The target check
  // sees the converted value, which is why the refusal quotes -13.
  EXPECT_EQ(uebertrage("Summe", "12,50", "Anzahl", "RUNDEN"), "13");
  EXPECT_EQ(uebertrage("Summe", "-12,50", "Anzahl", "RUNDEN"),
            "Der Wert '-13' ist für das Zielfeld '/Bericht/Anzahl' nicht gültig.");
  EXPECT_EQ(uebertrage("Name", "a", "Ort", "KONSTANTE_ZUORDNUNG"),
            "Der Wert '' ist für das Zielfeld '/Bericht/Ort' nicht gültig.");
  EXPECT_EQ(uebertrage("Name", "a", "Ort", "RUNDEN"),
            "Der Wert 'a' kann nicht vom Quellfeld '/Bericht/Name' ins Zielfeld '/Bericht/Ort' transformiert werden.");
  EXPECT_EQ(uebertrage("Name", "a", "Ort", "RUND"), "Die Konvertierungsart 'RUND' wird nicht unterstützt.");
  EXPECT_EQ(uebertrage("Steuernummer", "1121081508150", "Name", ""), "1121081508150");
  EXPECT_THAT(meldungVon([&] {
                feld("Name").getWertParams("WertTransformation", {"a"s, &feld("Ort")});
              }),
              testing::StartsWith("Der zweite Parameter muss drei Referencen"));
}

}  // namespace
}  // namespace queltorules_30_0
