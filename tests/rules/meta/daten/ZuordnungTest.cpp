/*
 * Fills declaration values from pay slip values through the request "ZuordnungEinfuelldaten" and
 * compares the proposed assignments as text. Each test first describes its groups and units in the
 * inherited context, then calls fuelleEin, which builds both value maps, sends the request and
 * consumes the answer. The context supplies the instances for each group and 7 as the target
 * index. Further tests call the helpers for sums, conditions and grouping directly.
 */
#include <gmock/gmock.h>

#include "tests/rules/meta/daten/Lohnzuordnung.h"

namespace queltorules_30_0::lohn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Art = Wiederholungsart;

const char* const kLohn = "/Q/Job/Lohn:1.1.1";
// Instance 3 is missing on purpose, so that tests can ask for an instance without values.
const Texte kDreiLoehne = {"/Q/Job/Lohn:1.1.1=1,50", "/Q/Job/Lohn:1.2.1=2,25", "/Q/Job/Lohn:1.4.1=4,00"};

// The keys are addresses of identifiers in the store, so the map is usable only as long as the
// store exists.
WerteNachZeiger nachZeiger(const IDaten& speicher) {
  WerteNachZeiger werte;
  for (const std::unique_ptr<IDatenIterator> it(speicher.getIterator()); it->istGueltig(); it->weiterschalten()) {
    werte[&it->getIdentifier()] = it->getWert();
  }
  return werte;
}

struct Zuordnung : Lohnzuordnung {
  // The stores are temporaries that live until the end of the whole expression. The request and
  // the printing must therefore stay in this one statement, or the pointers in the maps would
  // dangle.
  std::vector<Texte> fuelleEin(const Texte& quellWerte, const Texte& zielWerte = {}) const {
    return verbrauche(quelle.getWertParams("ZuordnungEinfuelldaten",
                                           {nachZeiger(*daten(quellWerte)), nachZeiger(*daten(zielWerte))}));
  }
};

// The instances 3, 2 and 4 are on offer, and the number at the start of each text is the instance
// it belongs to. Moving units read the wage of that instance. Fixed units keep reading 1.1.1 and
// so give 1,50; they repeat for instance 4 only when mitErstemWert is set. The sum takes 2,25 +
// 4,00 = 6,25 and leaves out instance 1, which isn't offered.
TEST_F(Zuordnung, EachRepetitionKindTreatsTheInstancesItsOwnWay) {
  const struct {
    Art art;
    bool mitErstemWert;
    Texte soll;
  } faelle[] = {
      {Art::ErsteInstanz, false, {"2 /Q/Job/Lohn:1.2.1 > /Z/Summe:1.1=2,25"}},
      {Art::JedeInstanz, false, {"2 /Q/Job/Lohn:1.2.1 > /Z/Summe:1.1=2,25", "4 /Q/Job/Lohn:1.4.1 > /Z/Summe:1.1=4,00"}},
      {Art::FestJeInstanz, false, {"2 /Q/Job/Lohn:1.1.1 > /Z/Summe:1.1=1,50"}},
      {Art::FestJeInstanz,
       true,
       {"2 /Q/Job/Lohn:1.1.1 > /Z/Summe:1.1=1,50", "4 /Q/Job/Lohn:1.1.1 > /Z/Summe:1.1=1,50"}},
      {Art::FestEinmal, true, {"2 /Q/Job/Lohn:1.1.1 > /Z/Summe:1.1=1,50"}},
      {Art::Summe, false, {"2 /Q/Job/Lohn:1.2.1 /Q/Job/Lohn:1.4.1 > /Z/Summe:1.1=6,25"}}};
  for (const auto& [art, mitErstemWert, soll] : faelle) {
    // The new group gets the key "1" again, and its combinations overwrite those of the previous
    // case.
    gruppen.clear();
    neueGruppe({{0, {3, 2, 4}}}).mitErstemWert = mitErstemWert;
    neueEinheit({kLohn}, art, {{nach("/Z/Summe:1.1")}});
    // Instance 3 has no values. A unit of the first kind counts only the lowest instance that has.
    const Texte werte = art == Art::ErsteInstanz ? Texte(kDreiLoehne.begin() + 1, kDreiLoehne.end()) : kDreiLoehne;
    // A single element is expected because all assignments of a group form one list.
    EXPECT_THAT(fuelleEin(werte), ElementsAre(soll)) << static_cast<int>(art);
  }
}

// Instance 1 comes first although the second alternative names it, so the run goes by instance
// number. There both fixed units deliver "Eva". For instance 2 the FestEinmal unit is missing and
// the FestJeInstanz unit proposes an empty value. The index -1 is replaced by 7, and the question
// mark appears only for the unit whose targets carry the flag.
TEST_F(Zuordnung, FixedUnitsServeOnlyTheFirstInstanceOfTheRun) {
  neueGruppe({{0, {2}}, {1, {1}}});
  neueEinheit({kLohn}, Art::JedeInstanz, {{nach("/Z/Posten/Betrag:1.-1.1")}, true});
  neueEinheit({"/Q/Name:1.1"}, Art::FestEinmal, {{nach("/Z/Posten/Name:1.-1.1")}});
  neueEinheit({"/Q/Name:1.1"}, Art::FestJeInstanz, {{nach("/Z/Posten/Name:1.-1.2")}});
  EXPECT_THAT(fuelleEin({kDreiLoehne[0], kDreiLoehne[1], "/Q/Name:1.1=Eva"}),
              ElementsAre(Texte{"1? /Q/Job/Lohn:1.1.1 > /Z/Posten/Betrag:1.7.1=1,50",
                                "1 /Q/Name:1.1 > /Z/Posten/Name:1.7.1=Eva", "1 /Q/Name:1.1 > /Z/Posten/Name:1.7.2=Eva",
                                "2? /Q/Job/Lohn:1.2.1 > /Z/Posten/Betrag:1.7.1=2,25",
                                "2 /Q/Name:1.1 > /Z/Posten/Name:1.7.2="}));
}

// The parts are joined with a space and cut to eight characters: "Werft Kiel" becomes "Werft Ki".
// The value "null" counts as missing and leaves no space, so instance 2 gives "Ulm".
TEST_F(Zuordnung, JoinedTextsAreCutToTheTarget) {
  neueGruppe({{0, {1, 2}}});
  neueEinheit({"/Q/Job/Firma:1.1.1", "/Q/Job/Ort:1.1.1"}, Art::JedeInstanz, {{nach("/Z/Posten/Name:1.1.1")}});
  EXPECT_THAT(fuelleEin({"/Q/Job/Firma:1.1.1=Werft", "/Q/Job/Ort:1.1.1=Kiel", "/Q/Job/Firma:1.2.1=null",
                         "/Q/Job/Ort:1.2.1=Ulm"}),
              ElementsAre(Texte{"1 /Q/Job/Firma:1.1.1 /Q/Job/Ort:1.1.1 > /Z/Posten/Name:1.1.1=Werft Ki",
                                "2 /Q/Job/Firma:1.2.1 /Q/Job/Ort:1.2.1 > /Z/Posten/Name:1.1.1=Ulm"}));
}

TEST_F(Zuordnung, TargetsConvertBlockAndSkip) {
  // The empty fifth entry ends the table, so the target after it isn't proposed.
  ZuordnungsZiel tabelle[] = {nach("/Z/Euro:1.1", "AUFRUNDEN"),
                              nach("/Z/Summe:1.1"),
                              nach("/Z/Posten/Betrag:1.-1.1"),
                              nach("/Z/Posten/Betrag:1.1.1"),
                              {},
                              nach("/Z/Summe:1.1")};
  // 1,50 isn't greater than 1,5, so this target is kept but gets an empty value.
  tabelle[1].bedingung = {IfCondition::Operator::Groesser, "1,5"};
  // Both targets are skipped when the value wouldn't change. The first resolves to 1.7.1, which
  // already holds 1,50, and drops out; the second finds 9,00 and stays.
  tabelle[2].ohneAenderungUeberspringen = tabelle[3].ohneAenderungUeberspringen = true;
  neueGruppe({{0, {1}}});
  neueEinheit({kLohn}, Art::JedeInstanz, ZielEinheit::ausTabelle(tabelle, false));
  EXPECT_THAT(fuelleEin(kDreiLoehne, {"/Z/Posten/Betrag:1.7.1=1,50", "/Z/Posten/Betrag:1.1.1=9,00"}),
              ElementsAre(Texte{"1 /Q/Job/Lohn:1.1.1 > /Z/Euro:1.1=2 /Z/Summe:1.1= /Z/Posten/Betrag:1.1.1=1,50"}));
}

TEST_F(Zuordnung, GroupsThatProposeNothingAreLeftOut) {
  ZuordnungsZiel zuKlein = nach("/Z/Euro:1.1", "RUNDEN");
  // 5000 has one digit too many for the target. With this flag the failure yields no proposal
  // instead of an exception.
  zuKlein.leerBeiFehler = true;
  // An empty map means no alternatives, so there is nothing this group could be filled from.
  neueGruppe({});
  neueEinheit({kLohn}, Art::JedeInstanz, {{nach("/Z/Summe:1.1")}});
  neueGruppe({{0, {1}}});
  neueEinheit({kLohn}, Art::JedeInstanz, {{zuKlein}});
  EXPECT_THAT(fuelleEin({"/Q/Job/Lohn:1.1.1=5000,00"}), IsEmpty());
}

// The sum runs across both alternatives, 1,50 + 2,25 + 4,00 = 7,75, and results in one assignment
// per target under the lowest instance. The two units have the same sources but stay separate,
// since their targets differ. The flag for the user's decision doesn't show up in the text of a
// sum.
TEST_F(Zuordnung, SumsMergeByTargetWithoutTouchingOtherAssignments) {
  neueGruppe({{0, {1, 2}}, {1, {4}}});
  neueEinheit({kLohn}, Art::Summe, {{nach("/Z/Summe:1.1")}, true});
  neueEinheit({kLohn}, Art::Summe, {{nach("/Z/Euro:1.1", "ABRUNDEN")}});
  const std::string quellen = "1 /Q/Job/Lohn:1.1.1 /Q/Job/Lohn:1.2.1 /Q/Job/Lohn:1.4.1 > ";
  EXPECT_THAT(fuelleEin(kDreiLoehne), ElementsAre(Texte{quellen + "/Z/Summe:1.1=7,75", quellen + "/Z/Euro:1.1=7"}));
}

TEST_F(Zuordnung, AFailureEndsTheWholeOperation) {
  const auto wirft = [](const char* meldung) { return ThrowsMessage<std::runtime_error>(HasSubstr(meldung)); };
  // Reads the groups anew at each call, so the changes between the expectations take effect.
  const auto lauf = [this] { fuelleEin({"/Q/Job/Lohn:1.1.1=6000,00", "/Q/Job/Lohn:1.2.1=6000,00"}); };
  // This group alone would succeed, as 6000,00 fits /Z/Summe. The failure of the next group still
  // leaves the caller without any result.
  neueGruppe({{0, {1}}});
  neueEinheit({kLohn}, Art::JedeInstanz, {{nach("/Z/Summe:1.1")}});
  neueGruppe({{0, {1}}, {1, {2}}});
  neueEinheit({kLohn}, Art::Summe, {{nach("/Z/Summe:1.1")}});
  EXPECT_THAT(lauf, wirft("Der Wert '12000,00' ist für das Feld '/Z/Summe' nicht gültig."));
  // 6000 doesn't fit /Z/Euro. The sum from before is still too large, but this failure is raised
  // first.
  neueEinheit({kLohn}, Art::JedeInstanz, {{nach("/Z/Euro:1.1", "RUNDEN")}});
  EXPECT_THAT(lauf, wirft("Zielfeld"));
  gruppen.back().wiederholungsarten.back() = Art{5};
  EXPECT_THAT(lauf, wirft("Unbekannte Wiederholungsart 5"));
}

// Source values are checked against the pay slip and target values against the declaration. A
// value of nothing but white space counts as empty, a field of the other data kind is unknown, and
// the number of indices must match the path.
TEST_F(Zuordnung, ValuesMustBeValidInTheirDataKind) {
  const struct {
    Texte quellWerte, zielWerte;
    const char* meldung;
  } faelle[] = {{{"/Q/Name:1.1= \t\n"}, {}, "Für das Feld /Q/Name wurde ein ungültiger Wert übergeben. Der Leerstring"},
                {{"/Z/Euro:1.1=1"}, {}, "Feld /Z/Euro unbekannt."},
                {{"/Q/Job/Ort:1.1=Ulm"}, {}, "Anzahl der Indizes für Feld /Q/Job/Ort muss 3 sein."},
                {{}, {"/Z/Euro:1.1=x"}, "Der Wert 'x' ist für das Feld '/Z/Euro' nicht gültig."}};
  for (const auto& fall : faelle) {
    EXPECT_THAT([&] { fuelleEin(fall.quellWerte, fall.zielWerte); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fall.meldung)));
  }
}

TEST_F(Zuordnung, SumsKeepTheFieldsNotation) {
  const IMetaFeld& betrag = *getMetaFeld("/Z/Summe", ziel);
  const IMetaFeld& euro = *getMetaFeld("/Z/Euro", ziel);
  // Pads to the decimals of the field and passes over empty values and "null".
  EXPECT_EQ(summiereZahlTexte(betrag, {"1,5", "2,5", "", "null"}), "4,00");
  // The field has no decimals, yet the fraction is kept rather than rounded away.
  EXPECT_EQ(summiereZahlTexte(euro, {"1,5", "2,25"}), "3,75");
  EXPECT_EQ(summiereZahlTexte(euro, {"150", "-50"}), "100");
  EXPECT_THAT(
      [&] {
        // Each number fits a signed 64-bit integer, but their sum of 18 * 10^18 doesn't.
        summiereZahlTexte(euro, {"9000000000000000000", "9000000000000000000"});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("ist zu groß")));
}

TEST(IfCondition, ComparesTheValueWithTheOperand) {
  // For the codes 0 to 7: whether it holds for a smaller, an equal and a larger value.
  const char* const soll[] = {"001", "011", "100", "110", "010", "101", "111", "111"};
  for (int code = 0; code < 8; ++code) {
    // The operand "0" equals the value "0,00" below, so the comparison is by number and not by
    // text. Codes 6 and 7 hold for all three values.
    const IfCondition bedingung(IfCondition::Operator{code}, "0");
    std::string ist;
    for (const char* wert : {"-0,01", "0,00", "1"}) ist += bedingung.istErfuellt(wert) ? '1' : '0';
    EXPECT_EQ(ist, soll[code]) << code;
  }
}

TEST(Feldwerte, GroupsKeepTheFirstRealValueOfEachIndex) {
  const Feldwerte werte = {{id("a:1.3"), "null"}, {id("b:1.3"), "x"}, {id("c:1.2"), "y"}, {id("d:2.1"), "z"}};
  std::map<int, Feldwerte::value_type> nachErstem;
  std::map<int, Feldwerte::value_type> nachGroesstem;
  // Under first index 1 the "null" of a is passed over, x is taken and y comes too late. By
  // largest index, a and b fall under 3 and c and d under 2, where y is met before z.
  gruppiereNachErstemIndex(werte, nachErstem);
  gruppiereNachGroesstemIndex(werte, nachGroesstem);
  EXPECT_EQ(nachErstem.at(1).second + nachErstem.at(2).second, "xz");
  EXPECT_EQ(nachGroesstem.at(2).second + nachGroesstem.at(3).second, "yx");

  const IdentifierImpl b = id("b:1.3");
  std::map<int, std::vector<PIIdentifier>> gruppen;
  // Positions -1 and 0 both file the identifier under key 0. The size is asserted first because
  // the lookup with [] would add a missing group.
  fuegeInGruppeEin(gruppen, PIIdentifier{&b}, -1);
  fuegeInGruppeEin(gruppen, PIIdentifier{&b}, 0);
  ASSERT_EQ(gruppen.size(), 1);
  // The pointer leads to a copy of b, so it is found by its content and not by its address.
  EXPECT_TRUE(enthaeltIdentifier(gruppen[0], &nachErstem.at(1).first));
  EXPECT_FALSE(enthaeltIdentifier(gruppen[0], &nachErstem.at(2).first));
}

}  // namespace
}  // namespace queltorules_30_0::lohn
