/*
 * Runs the validator of the 2017 ruleset on small filings and compares the findings, and the rules
 * executed, with what is expected. A filing starts as a map of short paths, is varied with mit(),
 * becomes an Anmeldung and goes through befunde(), which returns the findings and leaves the log
 * of that check behind. gelaufen() reads the executed rules from that log, so it has to follow the
 * check it asks about. The table from verstoesse() ties each rule to one offence and to its place
 * in a full run.
 */
#include <map>
#include <set>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gmock/gmock.h>

#include "rules/engine/ValidierungsModus.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"
#include "ruleset/ustva_2017/QRValidator_tamo_ustva_2017.h"
#include "tests/support/RecordingLogger.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;
using boost::gregorian::date;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Values by short path; an empty value stands for a field that is left out.
using Eingaben = std::map<std::string, std::string>;
using Texte = std::vector<std::string>;

/// "V/Kz81" is the path of Kz81 in the advance return, and so on.
std::string pfad(const std::string& kurz) {
  static const Eingaben container = {{"A", ""},
                                     {"L", "/DatenLieferant"},
                                     {"F", "/Steuerfall"},
                                     {"B", "/Steuerfall/Berater"},
                                     {"M", "/Steuerfall/Mandant"},
                                     {"U", "/Steuerfall/Unternehmer"},
                                     {"V", "/Steuerfall/Umsatzsteuervoranmeldung"},
                                     {"D", "/Steuerfall/Dauerfristverlaengerung"},
                                     {"S", "/Steuerfall/Umsatzsteuersondervorauszahlung"}};
  // The first letter picks the container and the rest, slash included, is appended: "L/Name"
  // becomes "/Anmeldungssteuern/DatenLieferant/Name". An unknown letter makes at() throw. Rule
  // names take the same route, as rules are addressed by container too.
  return "/Anmeldungssteuern" + container.at(kurz.substr(0, 1)) + kurz.substr(1);
}

// Gives each level of the path the index 1. "V/Kz81" expands to a path with four slashes and so
// gets {1, 1, 1, 1}; "A/Erstellungsdatum" gets two.
IdentifierImpl kennung(const std::string& kurz) {
  return {pfad(kurz), std::vector<int>(zaehleZeichen(pfad(kurz), '/'), 1), KeinUntersachbereich};
}

// A change wins over the base, and an empty one stays in the map as a mark that the field is to be
// left out. The base is a copy, so a filing can be varied repeatedly.
Eingaben mit(Eingaben basis, const Eingaben& aenderungen) {
  for (const auto& [feld, wert] : aenderungen) basis[feld] = wert;
  return basis;
}

constexpr const char* kSteuernummer = "2893081508152";
// Six parts instead of the bare five digits. The value is accepted on its own, but not beside data
// on Berater, Mandant or Unternehmer, which is how the three length rules are provoked.
constexpr const char* kLangeKz09 = "12345*Berater*Beruf*089*123*Mandant";

// The five fields that each kind of filing needs; all three builders below start from them.
Eingaben absender() {
  return {{"A/Erstellungsdatum", "20170410"},
          {"L/Name", "Müller"},
          {"L/Strasse", "Weg 1"},
          {"L/PLZ", "80333"},
          {"L/Ort", "München"}};
}
// Passes without findings on the fixture's date, 15 May 2017, because period 03 is over by then. A
// different date or period can bring in the calendar hints. The changes are applied last, so they
// can also remove a field set here.
Eingaben voranmeldung(const Eingaben& aenderungen = {}) {
  return mit(mit(absender(), {{"V/Jahr", "2017"},
                              {"V/Zeitraum", "03"},
                              {"V/Steuernummer", kSteuernummer},
                              {"V/Kz09", "12345"},
                              {"V/Kz83", "0.00"}}),
             aenderungen);
}
Eingaben verlaengerung(const Eingaben& aenderungen = {}) {
  return mit(mit(absender(), {{"D/Jahr", "2017"}, {"D/Steuernummer", kSteuernummer}, {"D/Kz09", "12345"}}),
             aenderungen);
}
// Kz38 is an amount without cents, hence "0" here but "0.00" for Kz83 above.
Eingaben sondervorauszahlung(const Eingaben& aenderungen = {}) {
  return mit(
      mit(absender(), {{"S/Jahr", "2017"}, {"S/Steuernummer", kSteuernummer}, {"S/Kz09", "12345"}, {"S/Kz38", "0"}}),
      aenderungen);
}

/// Names a field in messages by its element alone.
struct Anmeldung : DatenImpl {
  explicit Anmeldung(const Eingaben& werte) {
    for (const auto& [feld, wert] : werte) {
      // An empty value is never set, so the rules see a missing field and not one that is present
      // but blank.
      if (!wert.empty()) setWert(kennung(feld), wert);
    }
  }
  // The rules build their messages from this text; it turns the full path into the "$Kz83$" that
  // the expected messages contain.
  std::string getXPath(const IIdentifier& feld) const override { return letzterPfadteil(feld.getName()); }
};

class RegelnTest : public testing::Test {
 protected:
  // Fixes today's date so that the calendar hints do not depend on the day of the run: on it,
  // period 03 is over, 05 is running and 06 lies ahead.
  RegelnTest() { modus.setAktuellesDatumFuerTest(date(2017, 5, 15)); }

  /// A partial check when fields are named.
  std::vector<ErgebnisFacade::Eintrag> befunde(const Eingaben& werte, const Texte& felder = {}) {
    Anmeldung daten(werte);
    ErgebnisFacade ergebnis;
    // Emptied before the check, not after it, so that the lines remain readable even when the
    // check throws.
    logger.lines.clear();
    // Owns the identifiers that `angefragt` merely points to. The nodes of a std::set do not move
    // when more are inserted, so the addresses stay valid; a vector could invalidate them as it
    // grows.
    std::set<IdentifierImpl> kennungen;
    IdentifierMenge angefragt;
    // For a field named twice, insert() returns the element already there, so the pointer is valid
    // in that case too.
    for (const auto& feld : felder) angefragt.insert(&*kennungen.insert(kennung(feld)).first);
    // An empty list means a full check, not a partial check of nothing.
    if (felder.empty()) {
      validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
    } else {
      validator.check(&daten, angefragt, {}, &ergebnis, modus, &logger);
    }
    return ergebnis.getEintraege();
  }

  // Keeps the order of the findings, and repeated ids as well; tests compare with ElementsAre and
  // so depend on both.
  Texte ids(const Eingaben& werte, const Texte& felder = {}) {
    Texte alle;
    for (const auto& befund : befunde(werte, felder)) alle.push_back(befund.id);
    return alle;
  }

  /// The rules that the last check timed, as the trace names them.
  Texte gelaufen() const {
    Texte namen;
    for (const std::string& zeile : logger.lines) {
      const Texte teile = split(zeile, ':');
      // A timing line has the level before the first colon and the rule after it, with a leading
      // space that substr(1) removes. Lines whose second part starts with "Die" are timings too,
      // but not of a single rule. The ending is tested first, so that teile[1] is not touched for
      // lines without a colon. With tracing switched off the result would be empty.
      if (zeile.ends_with(" microsec") && !teile[1].starts_with(" Die ")) namen.push_back(teile[1].substr(1));
    }
    return namen;
  }

  QRValidator_tamo_ustva_2017 validator;
  // Tests set the date and the kind of rules here before they call befunde(). Each test gets a new
  // fixture, so a change does not reach the next one.
  ValidierungsModus modus;
  RecordingLogger logger;
};

// Besides the three plain filings, the loop covers the allowed side of several rules: both halves
// of a pair, Kz23 together with its reason, an adviser beside a five-digit Kz09, and the long Kz09
// without an adviser.
TEST_F(RegelnTest, SoundFilingsOfAllThreeKindsPass) {
  for (const Eingaben& werte : {voranmeldung(), verlaengerung(), sondervorauszahlung(),
                                voranmeldung({{"V/Kz35", "-100"},
                                              {"V/Kz36", "-16.00"},
                                              {"V/Kz23", "1"},
                                              {"V/Kz23_Begruendung", "5 € mehr"},
                                              {"B/Name", "Rat"}}),
                                verlaengerung({{"D/Kz09", kLangeKz09}})}) {
    EXPECT_THAT(ids(werte), IsEmpty());
  }
}

// A filing and the one finding it must produce. `regel` and `feld` are short paths; without its
// first two characters, `regel` is the rule name as the trace shows it.
struct Verstoss {
  Eingaben werte;
  std::string regel;
  const char* id;
  std::string feld;
  std::string meldung;
};

// Fills the second field and leaves the first one out; the finding belongs to the missing first.
// paar("35", "36", ...) sets Kz36 to 1.00 and expects the finding on Kz35.
Verstoss paar(const std::string& erstes, const std::string& zweites, const char* id) {
  return {voranmeldung({{"V/Kz" + zweites, "1.00"}}), "V/UStVA_Kz" + erstes + "_" + zweites + "_Gemeinsam", id,
          "V/Kz" + erstes, "Die Felder '$Kz" + erstes + "$' und '$Kz" + zweites + "$' sind gemeinsam einzugeben."};
}

/// For every rule, in the order of a full run, a filing that offends against it alone.
std::vector<Verstoss> verstoesse() {
  // The three length messages share this beginning but differ in their endings: two continue with
  // "en", the third does not, and "5stellige" and "5-stellige" both occur. They are compared
  // character by character, so they cannot be merged into one text.
  const std::string bereiche = "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant";
  const char* jahr = "Das Jahr muss dem Veranlagungszeitraum entsprechen.";
  const char* jahrFehlt = "Bitte machen Sie Angaben im Feld '$Jahr$'.";
  const char* kz09Fehlt = "Die Kennziffer 09 ist Pflichtfeld.";
  const char* kz23 =
      "Es wurde im Feld $Kz23$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu "
      "berücksichtigen sind. Im Feld $Kz23_Begruendung$ wurden jedoch keine Angaben gemacht, oder umgekehrt.";
  // Blanks the field and expects the finding on that same field. The rule's container comes from
  // the field: "V/Kz09" with "UStVA_Kz09_Pflichtfeld" gives "V/UStVA_Kz09_Pflichtfeld".
  const auto fehlt = [](const Eingaben& werte, const std::string& feld, const char* regel, const char* id,
                        const char* meldung) {
    return Verstoss{mit(werte, {{feld, ""}}), feld.substr(0, 2) + regel, id, feld, meldung};
  };
  const Eingaben v = voranmeldung();
  const Eingaben d = verlaengerung();
  const Eingaben s = sondervorauszahlung();
  // The position in this list is part of the test: entry i must be the rule that runs as number i.
  // The 36 errors come first and the two hints last. A new rule belongs at its place in the run,
  // and the limit of 36 in the test below has to follow if it is an error.
  return {
      fehlt(v, "A/Erstellungsdatum", "Erstellungsdatum_Pflichtfeld", "110085074",
            "Das Erstellungsdatum ist ein Pflichtfeld."),
      fehlt(v, "L/Name", "Name_Pflichtfeld", "110085075", "Bitte machen sie Angaben im Feld '$Name$'."),
      fehlt(d, "L/Strasse", "Strasse_Pflichtfeld", "110085076", "Bitte machen sie Angaben im Feld '$Strasse$'."),
      fehlt(s, "L/PLZ", "PLZ_Pflichtfeld", "110085077", "Bitte machen sie Angaben im Feld '$PLZ$'."),
      fehlt(v, "L/Ort", "Ort_Pflichtfeld", "110085078", "Bitte machen sie Angaben im Feld '$Ort$'."),
      {mit(v, s), "F/UStVA_Df_oder_Svz", "110085099", "D/Steuernummer",
       "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder Umsatzsteuersondervorauszahlung "
       "angegeben sein."},
      {mit(v, {{"V/Kz09", kLangeKz09}, {"B/Bezeichnung", "x"}}), "F/UStVA_Laenge_Kz09", "110085046", "V/Kz09",
       bereiche + "en gemacht wurden, darf das Feld '$Kz09$'  ausschließlich die 5stellige HerstellerID beinhalten."},
      {mit(d, {{"D/Kz09", kLangeKz09}, {"M/MandantenNr", "x"}}), "F/Df_Kz09_Laenge", "110085046", "D/Kz09",
       bereiche + "en gemacht wurden, darf das Feld '$Kz09$'  ausschließlich die 5-stellige HerstellerID beinhalten."},
      {mit(s, {{"S/Kz09", kLangeKz09}, {"U/Email", "x"}}), "F/Svz_Kz09_Laenge", "110085046", "S/Kz09",
       bereiche + " gemacht wurden, darf das Feld '$Kz09$' ausschließlich die 5-stellige HerstellerID beinhalten"},
      fehlt(v, "V/Zeitraum", "UStVA_Zeitraum_Pflichtfeld", "110085037",
            "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
      fehlt(v, "V/Jahr", "UStVA_Jahr_Pflichtfeld", "110085048", jahrFehlt),
      {mit(v, {{"V/Jahr", "2016"}}), "V/UStVA_Jahr_gleich_VZ", "110085047", "V/Jahr", jahr},
      fehlt(v, "V/Steuernummer", "UStVA_Steuernummer_Pflichtfeld", "110085044",
            "Bitte machen Sie Angaben im Feld '$Steuernummer$'."),
      fehlt(v, "V/Kz09", "UStVA_Kz09_Pflichtfeld", "110085045", kz09Fehlt),
      {mit(v, {{"V/Kz23", "1"}}), "V/UStVA_Kz23_Begr_Gemeinsam", "11085137", "V/Kz23", kz23},
      paar("35", "36", "110085065"),
      paar("46", "47", "110085066"),
      paar("52", "53", "110085067"),
      paar("73", "74", "110085068"),
      paar("76", "80", "110085069"),
      paar("78", "79", "110085073"),
      fehlt(v, "V/Kz83", "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064",
            "Bitte machen Sie Angaben im Feld '$Kz83$'."),
      paar("84", "85", "110085072"),
      paar("95", "98", "110085070"),
      paar("94", "96", "110085071"),
      fehlt(d, "D/Steuernummer", "Steuernummer_Pflichtfeld", "110085044",
            "Bitte machen Sie Angaben im Feld'$Steuernummer$'."),
      fehlt(d, "D/Kz09", "Df_Kz09_Pflichtfeld", "110085045", kz09Fehlt),
      {mit(d, {{"D/Jahr", "2018"}}), "D/Df_Jahr_gleich_VZ", "110085130", "D/Jahr", jahr},
      fehlt(d, "D/Jahr", "Df_Jahr_Pflichtfeld", "110085048", jahrFehlt),
      {mit(d, {{"D/Kz23_Begruendung", "x"}}), "D/Df_Kz23_Begr_Gemeinsam", "11085137", "D/Kz23", kz23},
      fehlt(s, "S/Steuernummer", "Steuernummer_Pflichtfeld", "110085044",
            "Bitte machen Sie Angaben im Feld'$Steuernummer$'."),
      fehlt(s, "S/Kz09", "Svz_Kz09_Pflichtfeld", "110085045", kz09Fehlt),
      fehlt(s, "S/Kz38", "Svz_Kz38_Pflichtfeld", "110085143",
            "Bitte machen Sie Angaben im Feld '$Kz38$' (gegebenenfalls 0,-)."),
      {mit(s, {{"S/Jahr", "2016"}}), "S/Svz_Jahr_gleich_VZ", "110085131", "S/Jahr", jahr},
      fehlt(s, "S/Jahr", "Svz_Jahr_Pflichtfeld", "110085048", jahrFehlt),
      {mit(s, {{"S/Kz23", "1"}}), "S/Svz_Kz23_Begr_Gemeinsam", "11085137", "S/Kz23", kz23},
      {mit(v, {{"V/Zeitraum", "06"}}), "V/UStVA_Zeitraum_Zukunft", "11085134", "V/Zeitraum",
       "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
       "angemeldet werden. Bitte prüfen Sie Ihre Eingabe."},
      {mit(v, {{"V/Zeitraum", "05"}}), "V/UStVA_Zeitraum_nicht_beendet", "11085136", "V/Zeitraum",
       "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."},
  };
}

TEST_F(RegelnTest, EachRuleReportsItsOffenceInItsTurn) {
  const auto faelle = verstoesse();
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const auto& [werte, regel, id, feld, meldung] = faelle[i];
    SCOPED_TRACE(regel);
    const auto alle = befunde(werte);
    // Exactly one finding shows that the filing offends against no other rule; as an assertion it
    // also protects the access to alle[0].
    ASSERT_EQ(alle.size(), 1U);
    EXPECT_EQ(alle[0].regel, pfad(regel));
    EXPECT_EQ(alle[0].id, id);
    EXPECT_TRUE(alle[0].feld == kennung(feld)) << alle[0].feld.getName();
    EXPECT_EQ(alle[0].fehlerText, meldung);
    EXPECT_EQ(alle[0].fehlerart, 1);
    // Entries 0 to 35 are errors, 36 and 37 are hints. Both kinds carry the same fehlerart, so
    // `art` is what separates them.
    EXPECT_EQ(alle[0].art, i < 36 ? ErgebnisFacade::Fehler : ErgebnisFacade::Hinweis);
    // A full run times rules that pass as well, so the index works whichever rule is broken. If
    // too few rules ran, at() throws and the test fails.
    EXPECT_THAT(gelaufen().at(i), testing::StartsWith(regel.substr(2)));

    // The findings are ignored here; what counts is the trace, which must show that asking for the
    // reported field alone brings the rule into the run.
    befunde(werte, {feld});
    EXPECT_THAT(gelaufen(), Contains(testing::StartsWith(regel.substr(2)))) << "in a partial check of its field";
  }
}

// An empty filing lacks the date, the four sender fields and all three kinds of return, which
// makes six findings from six rules. Rules inside absent containers do not run, or their mandatory
// fields would be reported too.
TEST_F(RegelnTest, WhatIsMissingAltogetherIsReportedToo) {
  EXPECT_THAT(ids({}), ElementsAre("110085074", "110085075", "110085076", "110085077", "110085078", "110085099"));
  EXPECT_THAT(gelaufen(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::EndsWith("(0)"))));
  // A missing Kz09 beside data on the Unternehmer breaks two rules: it is not the five-digit form,
  // and it is mandatory. The length rule reports first, as in the full run.
  EXPECT_THAT(ids(voranmeldung({{"V/Kz09", ""}, {"U/Name", "x"}})), ElementsAre("110085046", "110085045"));
}

// Each row lists the periods expected to be running and those expected to lie ahead on that day.
// 41 to 44 behave as quarters: on 15 May, 42 is running along with month 05. A period counts as
// running through its last day, so 09 and 43 still appear on 30 September.
TEST_F(RegelnTest, HintsFollowTheCalendar) {
  const struct {
    date heute;
    const char* jahr;
    const char* laufend;
    const char* zukunft;
  } faelle[] = {
      {{2017, 1, 1}, "2017", "01 41", "02 03 04 05 06 07 08 09 10 11 12 42 43 44"},
      {{2017, 5, 15}, "2017", "05 42", "06 07 08 09 10 11 12 43 44"},
      {{2017, 9, 30}, "2017", "09 43", "10 11 12 44"},
      {{2017, 12, 31}, "2017", "12 44", ""},
      {{2018, 1, 1}, "2017", "", ""},
      {{2017, 12, 31}, "2018", "", "01 02 03 04 05 06 07 08 09 10 11 12 41 42 43 44"},
  };
  // Restricts the run to hints, so the error rule on the year does not judge the row with 2018.
  modus.setRegelart(RegelartHinweis);
  for (const auto& [heute, jahr, laufend, zukunft] : faelle) {
    modus.setAktuellesDatumFuerTest(heute);
    std::map<std::string, Texte> nachId;
    for (const auto& zeitraum : split("01 02 03 04 05 06 07 08 09 10 11 12 41 42 43 44", ' ')) {
      for (const auto& id : ids(voranmeldung({{"V/Jahr", jahr}, {"V/Zeitraum", zeitraum}})))
        nachId[id].push_back(zeitraum);
    }
    // An id that never occurred yields an empty list here, which matches the rows with an empty
    // text.
    EXPECT_EQ(join(nachId["11085136"], ' '), laufend);
    EXPECT_EQ(join(nachId["11085134"], ' '), zukunft);
  }
}

// Each value breaks the format of its field. Kz35 takes whole amounts and refuses "1.00", while
// Kz36 needs cents and refuses "1"; 29 February does not exist in 2017. Several would also offend
// against a rule, such as the year 1899, so the single finding shows that the formal check comes
// first and stops the rest.
TEST_F(RegelnTest, AValueWithAFormalErrorGetsThatFindingAndNoRules) {
  const Eingaben faelle[] = {
      {{"V/Kz35", "1.00"}},
      {{"V/Kz36", "1"}},
      {{"V/Kz83", "123456789012.00"}},
      {{"V/Kz81", "12345678901234"}},
      {{"V/Kz39", "-1.00"}},
      {{"V/Jahr", "1899"}},
      {{"V/Zeitraum", "13"}},
      {{"V/Kz23", "0"}},
      {{"V/Kz09", "12345*a*b*c*d"}, {"U/Name", "x"}},
      {{"V/Kz81", "007"}},
      {{"L/Name", "a\tb"}},
      {{"L/Name", "a\xA0z"}},
      {{"L/Ort", std::string(31, 'x')}},
      {{"U/PLZ", "8033a"}},
      {{"A/Erstellungsdatum", "20170229"}},
  };
  for (const Eingaben& fall : faelle) {
    EXPECT_THAT(befunde(voranmeldung(fall)),
                ElementsAre(testing::Field(&ErgebnisFacade::Eintrag::regel, "formalePruefung")))
        << testing::PrintToString(fall);
  }
}

// The counts add up: 36 errors and 2 hints make 38. In the partial check the second field
// requested lies in a container this filing lacks, so its rule must not appear; the remaining
// names are compared exactly and in order.
TEST_F(RegelnTest, TheKindOfRulesSelectsThemInFullAndPartialChecks) {
  const struct {
    int regelart;
    std::size_t anzahl;
    Texte fuerZeitraum;
  } faelle[] = {
      {RegelartFehler, 36, {"UStVA_Zeitraum_Pflichtfeld"}},
      {RegelartHinweis, 2, {"UStVA_Zeitraum_Zukunft", "UStVA_Zeitraum_nicht_beendet"}},
      {RegelartAlle, 38, {"UStVA_Zeitraum_Pflichtfeld", "UStVA_Zeitraum_Zukunft", "UStVA_Zeitraum_nicht_beendet"}},
  };
  for (const auto& [regelart, anzahl, fuerZeitraum] : faelle) {
    modus.setRegelart(regelart);
    befunde(voranmeldung());
    EXPECT_EQ(gelaufen().size(), anzahl);
    befunde(voranmeldung(), {"V/Zeitraum", "D/Kz23_Begruendung"});
    EXPECT_EQ(gelaufen(), fuerZeitraum);
  }
}

// The filing has four faults, and each request may reveal only its own. Asking for Kz35 alone
// yields nothing although Kz36 is missing; the pair is reported once both are requested. The
// sender's finding then comes after it, the reverse of a full run. The malformed Kz81 is never
// requested and so never reported.
TEST_F(RegelnTest, APartialCheckJudgesTheRequestedFieldsOnly) {
  const Eingaben werte = voranmeldung({{"L/Name", ""}, {"V/Jahr", "2016"}, {"V/Kz35", "1"}, {"V/Kz81", "falsch"}});
  EXPECT_THAT(ids(werte, {"V/Jahr"}), ElementsAre("110085047"));
  EXPECT_THAT(ids(werte, {"V/Kz35"}), IsEmpty());
  EXPECT_THAT(ids(werte, {"V/Kz35", "V/Kz36", "L/Name"}), ElementsAre("110085065", "110085075"));
  EXPECT_THAT(logger.lines.back(), HasSubstr(R"(methodName="check"><Feld name=)"));
}

/// Lacks two fields, and throws when the message about the first is worded.
template <typename Ausnahme>
struct OhnePfade : Anmeldung {
  // The message about L/Name contains the field and needs getXPath(), which throws. The one about
  // Kz09 is a fixed text without a field name, so that rule can still report.
  OhnePfade() : Anmeldung(voranmeldung({{"L/Name", ""}, {"V/Kz09", ""}})) {}
  std::string getXPath(const IIdentifier&) const override { throw Ausnahme{"kein Pfad"}; }
};

// A runtime_error inside a rule becomes a finding under that rule's own id, with the exception's
// text in place of the message. The second finding proves that later rules still ran.
TEST_F(RegelnTest, AFailingRuleIsAFindingAndTheRunGoesOn) {
  OhnePfade<std::runtime_error> daten;
  ErgebnisFacade ergebnis;
  logger.traceEnabled = logger.debugEnabled = false;
  validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
  const auto alle = ergebnis.getEintraege();
  ASSERT_EQ(alle.size(), 2U);
  EXPECT_EQ(alle[0].id, "110085075");
  EXPECT_EQ(alle[0].fehlerText, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kein Pfad");
  EXPECT_EQ(alle[1].id, "110085045");
}

// A logic_error is no runtime_error, and a std::string is no std::exception at all, so the second
// is logged without its text. Both leave checkAll() unchanged in type. The result stays empty
// because the run ends at L/Name, before Kz09 is reached.
TEST_F(RegelnTest, AnythingButARuntimeErrorIsLoggedAndEndsTheRun) {
  OhnePfade<std::logic_error> logikfehler;
  OhnePfade<std::string> fremd;
  ErgebnisFacade ergebnis;
  logger.traceEnabled = logger.debugEnabled = false;
  EXPECT_THROW(validator.checkAll(&logikfehler, {}, &ergebnis, modus, &logger), std::logic_error);
  EXPECT_THROW(validator.checkAll(&fremd, {}, &ergebnis, modus, &logger), std::string);
  EXPECT_THAT(logger.lines,
              testing::IsSupersetOf({"error: Unerwarteter Fehler in Validator_tamo_ustva_2017::checkAll(): kein Pfad",
                                     "error: Unbekannte exception in Validator_tamo_ustva_2017::checkAll()."}));
  EXPECT_THAT(ergebnis.getEintraege(), IsEmpty());
}

// 3 is none of the supported kinds; the mode accepts it and the validator throws. Both entry
// points must log the error under their own name and then, as the last line, a dump of the call.
// The lines can be read after the exception because befunde() clears them only at its start.
TEST_F(RegelnTest, AnUnknownKindOfRulesIsLoggedDumpedAndThrown) {
  modus.setRegelart(3);
  for (const std::string methode : {"checkAll", "check"}) {
    EXPECT_THAT([&] { befunde(voranmeldung(), methode == "check" ? Texte{"V/Jahr"} : Texte{}); },
                testing::ThrowsMessage<std::runtime_error>("Regelart 3 wird nicht unterstuetzt."));
    EXPECT_THAT(logger.lines, Contains("error: Unerwarteter Fehler in Validator_tamo_ustva_2017::" + methode +
                                       "(): Regelart 3 wird nicht unterstuetzt."));
    EXPECT_THAT(logger.lines.back(), HasSubstr("methodName=\"" + methode + "\""));
  }
}

}  // namespace
}  // namespace tamo_ustva_2017
