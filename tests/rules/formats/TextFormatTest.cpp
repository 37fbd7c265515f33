/*
 * Pins how text-like formats check, convert and compare: free strings, closed and open lists, yes
 * and yes/no fields, and predefined types. Many sample values break several rules at once, so the
 * expected key also fixes the order of the checks. Changing a Pruefstand's format between calls
 * shows how the caller's settings replace the field's own texts.
 */
#include <stdexcept>

#include "rules/formats/FormatDefinitionString.h"
#include "tests/rules/formats/Pruefstand.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The four arrays describe one list and end in a null pointer. Names belong to values by position;
// "01" has none because kNamen stops one entry earlier.
constexpr const char* kWerte[] = {"12", "41", "01", nullptr};
constexpr const char* kNamen[] = {"Dezember", "Quartal", nullptr};
constexpr const char* kKategorien[] = {"Art", "Tage", nullptr};
// Laid out row by row with one entry per category: "41" is value 1, so with two categories it
// takes entries 2 and 3, "Q" and "90".
constexpr const char* kKategorieWerte[] = {"M", "31", "Q", "90", "M", "31", nullptr};
constexpr FormatEnumerationDef kZeitraum{"Kein Zeitraum.", kWerte, kNamen, kKategorien, kKategorieWerte};

TEST(TextFormat, ChecksPatternThenLineBreaksThenLength) {
  Pruefstand text(FormatStringDef{
      .minLaenge = 2, .maxLaenge = 4, .muster = "[0-9\r\n]+", .fehlertext = "'$Feld.Wert$' in '$Feld$'."});
  EXPECT_EQ(text.pruefe("12"), "");
  EXPECT_EQ(text.pruefe("1234"), "");
  // Breaks the pattern, holds a line break and is too long at six characters; the pattern wins.
  // Without the final letter the line break wins over the length.
  EXPECT_EQ(text.pruefe("1234\na"), "stringFalschesMuster: '1234\na' in '$F$'.");
  EXPECT_EQ(text.pruefe("1234\n"), "stringMitNewline: Das Feld '$F$' darf keine Zeilenumbrüche enthalten.");
  EXPECT_EQ(text.schluessel("\r"), "stringMitNewline");
  EXPECT_EQ(text.pruefe("1"), "stringZuKurz: Das Feld '$F$' muss mindestens 2 Zeichen enthalten.");
  EXPECT_EQ(text.pruefe("12345"), "stringZuLang: Das Feld '$F$' darf maximal 4 Zeichen enthalten.");
  EXPECT_EQ(Pruefstand(FormatStringDef{.zeilenumbruch = true}).pruefe("a\nb"), "");
  // A malformed pattern fails when the definition is built, not at the first check.
  EXPECT_THROW(Pruefstand(FormatStringDef{.muster = "(["}), std::runtime_error);
}

TEST(TextFormat, KeepsOverlongValuesFromThePattern) {
  // The dot also matches '*', so a long row of stars can be split among the five groups in very
  // many ways, which is costly for a backtracking matcher.
  Pruefstand kz09(FormatStringDef{.maxLaenge = 95,
                                  .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))"});
  EXPECT_EQ(kz09.schluessel("12345" + std::string(90, '*')), "");
  // 100 characters exceed the limit of 95 but still reach the pattern; from 101 on the length is
  // reported instead.
  EXPECT_EQ(kz09.schluessel(std::string(100, 'x')), "stringFalschesMuster");
  EXPECT_EQ(kz09.schluessel(std::string(101, 'x')), "stringZuLang");
  EXPECT_EQ(kz09.schluessel("12345" + std::string(500, '*')), "stringZuLang");

  // A higher maximum lifts that bound: 150 characters still go to the pattern here.
  for (const int maxLaenge : {150, kUnbegrenzt}) {
    Pruefstand lang(FormatStringDef{.maxLaenge = maxLaenge, .muster = "[0-9]+"});
    EXPECT_EQ(lang.schluessel(std::string(150, 'x')), "stringFalschesMuster");
  }
}

TEST(TextFormat, WithoutAPatternFindsLineBreaksBeforeTheLength) {
  Pruefstand name(FormatStringDef{.maxLaenge = 45});
  Pruefstand offen(FormatNichtAbgeschlosseneEnumerationDef{.maxLaenge = 3, .werte = kWerte});
  for (Pruefstand* feld : {&name, &offen}) {
    // With the two leading characters the values are 62 and 152 long, so the line break must win
    // on both sides of 100 characters.
    for (const int laenge : {60, 150}) {
      EXPECT_EQ(feld->schluessel("a\n" + std::string(laenge, 'x')), "stringMitNewline") << laenge;
    }
    EXPECT_EQ(feld->schluessel(std::string(150, 'x')), "stringZuLang");
  }
  EXPECT_EQ(name.pruefe("a\n" + std::string(150, 'x')),
            "stringMitNewline: Das Feld '$F$' darf keine Zeilenumbrüche enthalten.");
}

TEST(TextFormat, ClosedListTakesInternalOrShownValues) {
  Pruefstand zeitraum(kZeitraum);
  EXPECT_EQ(zeitraum.pruefe("12"), "");
  EXPECT_EQ(zeitraum.pruefe("Dezember"), "stringFalschesMuster: Kein Zeitraum.");
  EXPECT_EQ(zeitraum.zeige("12"), "12");

  // From here on the shown names are the valid input, and an internal value that has a name is
  // refused.
  zeitraum.format = darstellung({{"KonvertiereEnumerationen", "j"}});
  EXPECT_EQ(zeitraum.pruefe("Dezember"), "");
  EXPECT_EQ(zeitraum.schluessel("12"), "stringFalschesMuster");
  EXPECT_EQ(zeitraum.zeige("41"), "Quartal");
  EXPECT_EQ(zeitraum.lies("Quartal"), "41");
  // A value without a name is shown as it is, and an unknown name is read back unchanged.
  EXPECT_EQ(zeitraum.zeige("01"), "01");
  EXPECT_EQ(zeitraum.lies("Mai"), "Mai");

  // An empty list admits other values such as "13", but line breaks are still refused.
  constexpr const char* keineWerte[] = {nullptr};
  Pruefstand leer(FormatEnumerationDef{"Kein Zeitraum.", keineWerte, nullptr, nullptr, nullptr});
  EXPECT_EQ(leer.pruefe("13"), "");
  EXPECT_EQ(leer.schluessel("1\n3"), "stringMitNewline");
}

TEST(TextFormat, OpenListOnlySuggests) {
  Pruefstand offen(FormatNichtAbgeschlosseneEnumerationDef{.maxLaenge = 3, .werte = kWerte});
  EXPECT_EQ(offen.pruefe("abc"), "");
  EXPECT_EQ(offen.schluessel("abcd"), "stringZuLang");
  // By list position "01" would come after "12"; -1 shows that an open list compares the texts.
  EXPECT_EQ(offen->vergleicheWerte("01", "12"), -1);
  EXPECT_THAT(offen.parameter<std::vector<std::string>>("EnumerationWerte"), ElementsAre("12", "41", "01"));
}

TEST(TextFormat, OrdersByListPositionOrRegardlessOfCase) {
  const Pruefstand zeitraum(kZeitraum);
  EXPECT_EQ(zeitraum->vergleicheWerte("41", "01"), -1);
  // A value outside the list sorts behind the listed ones, and two such values count as equal.
  EXPECT_EQ(zeitraum->vergleicheWerte("00", "01"), 1);
  EXPECT_EQ(zeitraum->vergleicheWerte("x", "y"), 0);

  const Pruefstand text(FormatStringDef{});
  EXPECT_EQ(text->vergleicheWerte("abc", "ABC"), 0);
  EXPECT_EQ(text->vergleicheWerte("abc", "AB"), 1);
  // By UTF-8 bytes the umlaut would come after 'Z', so the comparison must place it among the
  // plain letters.
  EXPECT_EQ(text->vergleicheWerte("äpfel", "Zebra"), -1);
  // In ASCII '_' lies between 'A' and 'a', so folding to lower case before comparing would turn
  // this result round.
  EXPECT_EQ(text->vergleicheWerte("_", "a"), 1);
}

TEST(TextFormat, AnswersItsParameters) {
  const Pruefstand text(FormatStringDef{.maxLaenge = 45});
  EXPECT_EQ(text.parameter<int>("MinLaenge"), 1);
  // Parameters that the definition does not have come back as an empty value, not as an exception.
  for (const char* schluessel : {"Muster", "Fehlertext", "EnumerationWerte", "Vorzeichen"}) {
    EXPECT_TRUE(text->getWert(schluessel).empty()) << schluessel;
  }

  const FormatDefinitionString zeitraum(kZeitraum);
  EXPECT_THAT(zeitraum.getKategorieWerte("41"), ElementsAre(Pair("Art", "Q"), Pair("Tage", "90")));
  EXPECT_TRUE(zeitraum.getKategorieWerte("99").empty());
  // An unknown kind of format gives a null pointer, which the caller has to check.
  EXPECT_EQ(erzeugeFormatDefinition(9, &kZeitraum), nullptr);
}

TEST(JaFormat, TakesTheFieldsOrTheCallersText) {
  Pruefstand ja(FormatJaDef{"1"});
  EXPECT_EQ(ja.pruefe("1"), "");
  EXPECT_EQ(ja.pruefe("X"), "feldJaFalsch: '$F$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden.");
  EXPECT_EQ(ja.lies("X"), "X");

  ja.format = darstellung({{"WertWahr", "J"}});
  EXPECT_EQ(ja.pruefe("J"), "");
  // The caller's text replaces the field's "1" instead of being accepted beside it.
  EXPECT_THAT(ja.pruefe("1"), HasSubstr("nur 'J'"));
  EXPECT_EQ(ja.zeige("1"), "J");
  EXPECT_EQ(ja.lies("J"), "1");
  EXPECT_EQ(ja.zeige(""), "");
}

TEST(JaNeinFormat, TakesEachTextFromTheFieldOrTheCaller) {
  Pruefstand wahl(FormatJaNeinDef{"ja", "nein"});
  // Replaces the text for no alone; the one for yes still comes from the field.
  wahl.format = darstellung({{"WertFalsch", "N"}});
  EXPECT_EQ(wahl.pruefe("ja"), "");
  EXPECT_EQ(wahl.pruefe("N"), "");
  EXPECT_EQ(wahl.schluessel("nein"), "feldJaNeinFalsch");
  EXPECT_THAT(wahl.pruefe("nein"), HasSubstr("nur 'ja' (für Ja) oder 'N' (für Nein)"));
  EXPECT_EQ(wahl.zeige("ja"), "ja");
  EXPECT_EQ(wahl.zeige("nein"), "N");
  EXPECT_EQ(wahl.lies("N"), "nein");
  EXPECT_EQ(wahl.lies("null"), "null");
  EXPECT_EQ(wahl->vergleicheWerte("ja", "nein"), -1);
  // Neither text is the yes value, so they rank alike.
  EXPECT_EQ(wahl->vergleicheWerte("nein", "x"), 0);
  // The length of the longer text, "nein".
  EXPECT_EQ(wahl.parameter<int>("MaxLaenge"), 4);
}

TEST(VordefiniertFormat, ReportsTheVerifiersFindingAndBoundsOnlyMailAddresses) {
  Pruefstand mail(FormatVordefiniertDef{.maxLaenge = 7, .typName = "EMail"});
  EXPECT_EQ(mail.pruefe("ab@c.de"), "");
  EXPECT_EQ(mail.schluessel("abc@d.de"), "stringZuLang");
  // Also longer than 7, which shows that the verifier speaks before the length is checked.
  EXPECT_EQ(mail.pruefe("keine Adresse"), "ungueltigeEmail: Feld '$F$': ungültige E-Mail-Adresse.");

  // The IBAN has 22 characters and passes in spite of the limit of 7.
  Pruefstand iban(FormatVordefiniertDef{.maxLaenge = 7, .typName = "IBAN"});
  EXPECT_EQ(iban.pruefe("DE89370400440532013000"), "");
  EXPECT_THAT(iban.pruefe("DE88370400440532013000"), HasSubstr("abweichenden Prüfziffer"));

  Pruefstand idNr(FormatVordefiniertDef{.typName = "IDNr"});
  EXPECT_EQ(idNr.schluessel("02476291358"), "testIDNummer");
  // A test number gets its own verdict, 2, though it is reported like an ordinary error.
  EXPECT_EQ(idNr.antwort, 2);
}

}  // namespace
}  // namespace queltorules_30_0
