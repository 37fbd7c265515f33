/*
 * Runs the export of a sender block on small maps of field values and compares the variables it
 * writes. Each call of absender builds a print run of its own, fills it under "/", lets a callback
 * do the export and hands back the entries with their common beginning cut off. nachFeldIds and
 * nachGruppen supply that callback for two overloads of exportAbsender, one taking single field
 * ids and one taking groups of them. The data supplier test brings its own callback.
 */
#include <string>

#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "tests/support/Drucklauf.h"

namespace tamo::print2::businesslogic {
namespace {

/// The variables of sender block 2 after `exportiere`, without their common beginning.
template <typename Export>
EntryMap absender(const EntryMap& werte, Export exportiere) {
  test::Drucklauf lauf;
  lauf.konfiguration = SimplyTypedMap({{"absender.prefix.telefonnr", "T: "}, {"absender.prefix.email", "E: "}});
  lauf.setze("/", werte);
  exportiere(lauf);

  // The 2 must match the block number that the callbacks pass to the export.
  const std::string anfang = "export.absender.2.";
  EntryMap block;
  for (const auto& [name, wert] : lauf.exportiert.getEntries()) {
    // A name that lacks the beginning fails here without ending the loop; one shorter than it
    // would make substr throw.
    EXPECT_THAT(name, testing::StartsWith(anfang));
    block[name.substr(anfang.size())] = wert;
  }
  return block;
}

EntryMap nachFeldIds(const EntryMap& werte) {
  return absender(werte, [](test::Drucklauf& lauf) {
    const bool geschrieben = BaseFixation2().exportAbsender(
        &lauf.state, &lauf.konfiguration, &lauf.exportiert, 2, "Von:", "/Bez", "/Vorname", "/Name", "/Str", "/Nr",
        "/Zusatz", "/PLZ", "/Ort", "/Land", "/AuslandsPLZ", "/Fach", "/FachPLZ", "/FachOrt", "/GKPLZ", "/Tel", "/Mail");
    EXPECT_EQ(geschrieben, !lauf.exportiert.getEntries().empty());
  });
}

EntryMap nachGruppen(int art, const EntryMap& werte) {
  return absender(werte, [art](test::Drucklauf& lauf) {
    const bool geschrieben = BaseFixation2().exportAbsender(
        &lauf.state, &lauf.konfiguration, &lauf.exportiert, 2, "Von:", art, "/",
        {"Bez", "Firma", "", "Vorname", "Name", "", "", "Tel", "Mail"},
        {"Str1", "Nr1", "Zusatz1", "", "PLZ1", "Ort1", "Land", ""},
        {"Str2", "Nr2", "Zusatz2", "", "PLZ2", "Ort2", "Land", ""}, {"", "", "", "", "PLZ3", "Ort3", "", "Fach"});
    // Here the result follows the name, because this overload writes the heading even when no name
    // is found.
    EXPECT_EQ(geschrieben, lauf.exportiert.getEntries().contains("export.absender.2.name"));
  });
}

TEST(Absender, NeedsAFirstNameOrSurname) {
  EXPECT_EQ(nachFeldIds({{"Bez", "GmbH"}, {"Str", "Weg"}, {"Tel", "1"}}), EntryMap());
  // The missing first name leaves its separator behind, hence two spaces; plzort is written
  // although it is empty.
  EXPECT_EQ(nachFeldIds({{"Bez", "GmbH"}, {"Name", "Roth"}}),
            (EntryMap{{"ueberschrift", "Von:"}, {"name", "GmbH  Roth"}, {"plzort", ""}}));
  EXPECT_EQ(nachFeldIds({{"Vorname", "Eva"}}).at("name"), "Eva");
  EXPECT_EQ(nachFeldIds({{"Name", "Roth"}}).at("name"), "Roth");
}

TEST(Absender, TakesTheFirstKindOfPostcodeThatIsThere) {
  EntryMap werte = {{"Bez", "Dr."},      {"Vorname", "Eva"},      {"Name", "Roth"}, {"Str", "Weg"},
                    {"Nr", "007"},       {"Zusatz", "a"},         {"PLZ", "80331"}, {"Ort", "Ort"},
                    {"Land", "AT"},      {"AuslandsPLZ", "1010"}, {"Fach", "12"},   {"FachPLZ", "80001"},
                    {"FachOrt", "Post"}, {"GKPLZ", "80002"},      {"Tel", "089"},   {"Mail", "e@x.de"}};
  EXPECT_EQ(nachFeldIds(werte), (EntryMap{{"ueberschrift", "Von:"},
                                          {"name", "Dr. Eva Roth"},
                                          {"strasseMitHausNr", "Weg 7 a"},
                                          {"plzort", "80331 Ort"},
                                          {"telefonnr", "T: 089"},
                                          {"email", "E: e@x.de"}}));

  // Each row gives a field to remove and what is then printed, and removals add up. Without PLZ
  // and AuslandsPLZ the GKPLZ 80002 is used with FachOrt; once that is gone too, the box replaces
  // the street. Without Fach the street returns and the place is empty.
  const struct {
    const char* entfaellt;
    const char* strasse;
    const char* ort;
  } schritte[] = {{"PLZ", "Weg 7 a", "1010 Ort AT"},      {"AuslandsPLZ", "Weg 7 a", "80002 Post"},
                  {"GKPLZ", "Postfach 12", "80001 Post"}, {"FachOrt", "Postfach 12", "80001 Ort"},
                  {"FachPLZ", "Postfach 12", " Ort"},     {"Fach", "Weg 7 a", ""}};
  for (const auto& [entfaellt, strasse, ort] : schritte) {
    werte.erase(entfaellt);
    EXPECT_EQ(nachFeldIds(werte).at("strasseMitHausNr"), strasse) << entfaellt;
    EXPECT_EQ(nachFeldIds(werte).at("plzort"), ort) << entfaellt;
  }
}

TEST(Absender, TheKindOfSenderChoosesTheName) {
  const EntryMap werte = {{"Bez", "Dr."}, {"Firma", "AG"}, {"Vorname", "Eva"}, {"Name", "Roth"}};
  const char* namen[] = {"Dr. Eva Roth", "Roth", "AG", "Roth"};
  // The kind is the index into namen: 0 joins Bez, first name and surname, 2 takes Firma, 1 and 3
  // take the surname alone.
  for (int art = 0; art < 4; ++art) EXPECT_EQ(nachGruppen(art, werte).at("name"), namen[art]);
  const EntryMap nurUeberschrift = {{"ueberschrift", "Von:"}};
  EXPECT_EQ(nachGruppen(4, werte), nurUeberschrift);
  EXPECT_EQ(nachGruppen(2, {{"Name", "Roth"}}), nurUeberschrift);
}

TEST(Absender, TakesTheFirstGroupThatHasAPostcodeOrBox) {
  EntryMap werte = {{"Name", "Roth"}, {"Str1", "Weg"}, {"Nr1", "007"}, {"Zusatz1", "a"},  {"PLZ1", "1"},
                    {"Ort1", "A"},    {"Land", "AT"},  {"Nr2", "8"},   {"PLZ2", "2"},     {"Ort2", "B"},
                    {"Ort3", "C"},    {"Fach", "12"},  {"Tel", "089"}, {"Mail", "e@x.de"}};
  // The house number keeps its zeros here, while the overload with single ids turns 007 into 7.
  EXPECT_EQ(nachGruppen(0, werte), (EntryMap{{"ueberschrift", "Von:"},
                                             {"name", "Roth"},
                                             {"strasseMitHausNr", "Weg 007 a"},
                                             {"plzort", "1 A"},
                                             {"telefonnr", "T: 089"},
                                             {"email", "E: e@x.de"}}));

  // Removals add up again. The second group finds no Str2, so its street is just "8", and Land
  // goes before its postcode; the third finds no PLZ3 and is chosen by its box.
  const struct {
    const char* entfaellt;
    const char* strasse;
    const char* ort;
  } schritte[] = {{"PLZ1", "8", "AT 2 B"}, {"PLZ2", "Postfach 12", "C"}, {"Fach", "", ""}};
  for (const auto& [entfaellt, strasse, ort] : schritte) {
    werte.erase(entfaellt);
    // operator[] reads a missing street as empty, whereas at below insists that plzort exists.
    EXPECT_EQ(nachGruppen(0, werte)["strasseMitHausNr"], strasse) << entfaellt;
    EXPECT_EQ(nachGruppen(0, werte).at("plzort"), ort) << entfaellt;
  }
}

TEST(Absender, TheDataSupplierAlwaysHasFourLines) {
  const auto exportiere = [](test::Drucklauf& lauf) {
    BaseFixation2().exportAbsenderDatenLieferant(&lauf.state, &lauf.konfiguration, &lauf.exportiert, 2, "Von:", "/Name",
                                                 "/Str", "/PLZ", "/Ort", "/Tel", "/Mail");
  };
  // Name and street are written even when empty, but an empty phone number is dropped.
  EXPECT_EQ(absender({{"Ort", "Ulm"}, {"Tel", ""}}, exportiere),
            (EntryMap{{"ueberschrift", "Von:"}, {"name", ""}, {"strasseMitHausNr", ""}, {"plzort", "Ulm"}}));
  EXPECT_EQ(absender({{"PLZ", "89073"}}, exportiere).at("plzort"), "89073 ");

  test::Drucklauf lauf;
  // A state made from the global variables alone has no data service, so the export must log one
  // error and write nothing.
  lauf.state = FormatState(lauf.global);
  exportiere(lauf);
  EXPECT_EQ(lauf.exportiert.getEntries(), EntryMap());
  EXPECT_THAT(lauf.protokoll.fehler(),
              testing::ElementsAre("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

}  // namespace
}  // namespace tamo::print2::businesslogic
