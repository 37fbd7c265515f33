/*
 * Runs single processing steps over small hand-made blocks and compares the returned code, the log
 * and the recorded findings. A step for blocks sees only the first one, while a step for the whole
 * request sees them all. Tests that walk through a table call beginne() for each row, because
 * findings and log lines would otherwise pile up. A finding and a return code are separate
 * results, so several tests check both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/steps/AnreichernKennzahl09.h"
#include "comp/tamooxa2/steps/CheckContent.h"
#include "comp/tamooxa2/steps/CheckEingefuegtKennzeichen.h"
#include "comp/tamooxa2/steps/CheckNutzdatenTickets.h"
#include "comp/tamooxa2/steps/CheckSammeldaten.h"
#include "comp/tamooxa2/steps/CheckStNr.h"
#include "comp/tamooxa2/steps/Empfaenger.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using Steps = FrameTest;

// The four indices belong to the four parts of the full path, so callers pass a pfad of two parts
// such as "X/Kz09".
OXAIdentifier feld(const std::string& pfad) { return {"/Anmeldungssteuern/Steuerfall/" + pfad, {1, 1, 1, 1}}; }

TEST_F(Steps, TicketsMustDifferByteForByte) {
  // Differences in case or a trailing space are enough to make tickets distinct.
  for (const char* ticket : {"A", "a", "A "}) addBlock(ticket);
  EXPECT_EQ(run(CheckNutzdatenTickets()), ResultCode::Ok);
  addBlock("A");
  EXPECT_EQ(run(CheckNutzdatenTickets()), ResultCode::DuplicateNutzdatenTicket);
  EXPECT_THAT(fake.log, ElementsAre("4 Nutzdatenticket A kommt mehrfach vor"));
}

TEST_F(Steps, RecipientsMustLieInOneState) {
  // 9198 and 9201 lie in the same state, and an office can also be compared with the name of a
  // state. 1121 lies elsewhere and gives the code 7 that was passed to create(). A recipient that
  // is not numeric is logged but does not fail the step.
  const struct {
    const char *id1, *erster, *id2, *anderer;
    int code;
    std::vector<std::string> log;
  } faelle[] = {
      {"F", "9198", "F", "9201", 0, {}},
      {"L", "Bayern", "L", "Bayern", 0, {}},
      {"F", "9198", "L", "Bayern", 0, {}},
      {"F",
       "9198",
       "F",
       "1121",
       7,
       {R"(4 Die angegebenen Werte "9198" und: "1121" im Empfaenger gehoeren nicht zum selben Bundesland)"}},
      {"F", "9198", "F", "x121", 0, {R"(4 Ein angegebender Empfaenger ist nicht numerisch (9198" oder: "x121))"}},
  };
  for (const auto& fall : faelle) {
    beginne({});
    addBlock("1", fall.id1, fall.erster);
    addBlock("2", fall.id1, fall.erster);
    // The different recipient comes third, after two equal ones, so a comparison that stopped at
    // the first pair would miss it.
    addBlock("3", fall.id2, fall.anderer);
    EXPECT_EQ(run(CheckSammeldaten(CompareBundesland::create(7))), fall.code) << fall.anderer;
    EXPECT_EQ(fake.log, fall.log);
  }
}

TEST_F(Steps, TheStateOfTheFirstRecipientBecomesThatOfTheRequest) {
  const auto empfaenger = [&] {
    return vorgang->getVorgangsdaten()->getEmpfaengerId() + ':' + vorgang->getVorgangsdaten()->getEmpfaenger();
  };
  // A known office becomes its state and one that is not numeric gives an empty state. With an
  // unknown kind such as "X" the value is taken over unchanged.
  for (const auto& [id, nummer, land] :
       {std::array{"F", "9198", "L:Bayern"}, {"F", "x", "L:"}, {"X", "9198", "L:9198"}}) {
    beginne({});
    addBlock("1", id, nummer);
    // A second block from another state must not influence the result.
    addBlock("2", "F", "1121");
    EXPECT_EQ(run(AnreichernEmpfaenger()), ResultCode::Ok);
    EXPECT_EQ(empfaenger(), land);
  }
  // An unknown office gives an error and leaves the recipient as the last row of the table has set
  // it.
  EXPECT_EQ(setzeEmpfaengerLand(vorgang.get(), "9999", "F", &definitionen), 610001038);
  EXPECT_EQ(empfaenger(), "L:9198");
  EXPECT_EQ(setzeEmpfaengerLand(vorgang.get(), "1121", "F", &definitionen), ResultCode::Ok);
  EXPECT_EQ(empfaenger(), "L:Berlin");
}

TEST_F(Steps, ATaxOfficeNeedsTheDefinitionService) {
  addBlock("1");
  addBlock("2");
  // The second entry is the definition service, without which an office cannot be resolved to a
  // state.
  kontext = {nullptr, nullptr, nullptr};
  EXPECT_EQ(run(CheckSammeldaten(CompareBundesland::create(7))), ResultCode::InternalError);
  EXPECT_EQ(run(AnreichernEmpfaenger()), ResultCode::InternalError);
  // One line from each of the two steps.
  EXPECT_EQ(fake.log.size(), 2U);
}

TEST_F(Steps, AHeaderTextMustBeOneOfTheAllowedValues) {
  OXADaten& block = addBlock("T");
  // White space around the value is ignored, so this matches the c in the list. Comma and
  // semicolon both separate values.
  block.setArt(" c\r\n");
  EXPECT_EQ(run(CheckContent("art", &OXADaten::getArt, "a,b;c:d", 150, "falsch")), ResultCode::Ok);
  // Upper and lower case count as different.
  block.setArt("C");
  EXPECT_EQ(run(CheckContent("art", &OXADaten::getArt, "a,b;c", 150, "falsch")), ResultCode::PlausibilityErrors);
  // This form has no number and text for a finding. It returns the given code and records nothing,
  // which is why only one finding exists below.
  EXPECT_EQ(run(CheckContent("art", &OXADaten::getArt, "a", 42)), 42);
  EXPECT_THAT(fake.log, ElementsAre(R"(4 "art" ist nicht a, b oder c)", R"(4 "art" ist nicht a)"));
  ASSERT_EQ(ergebnis.getAnzahlFehler(), 1U);
  EXPECT_EQ(ergebnis.getFehler(0), (PruefMeldung{"T", "", "", "", "", "", "", "150", "falsch"}));
}

TEST_F(Steps, ATaxNumberMustBeginWithTheRecipient) {
  // White space around all three values is ignored. The whole recipient is compared with the first
  // four digits: "91980" fails although the number does begin with it, and "919" is too short.
  // Recipients of kind "L" and blank tax numbers are not checked.
  const struct {
    const char *id, *empfaenger, *steuernummer;
    bool fehler;
  } faelle[] = {{"F", " 9198\n", " 9198012345678", false}, {" F", "9198", "9199012345678", true},
                {"F", "91980", "9198012345678", true},     {"F", "9198", "919", true},
                {"L", "9198", "9199012345678", false},     {"F", "9198", " ", false}};
  for (const auto& [id, empfaenger, steuernummer, fehler] : faelle) {
    SCOPED_TRACE(std::string(id) + empfaenger + '/' + steuernummer);
    beginne({});
    addBlock("T", id, empfaenger).setWert(feld("X/Steuernummer"), steuernummer);
    EXPECT_EQ(run(CheckStNr(feld("X/Steuernummer"))), fehler ? 610001002 : 0);
    EXPECT_EQ(ergebnis.getAnzahlFehler() > 0 ? ergebnis.getFehler(0).fachlicheId : "", fehler ? "80" : "");
  }
}

TEST_F(Steps, EveryInsertedFieldIsLoggedAndEndsTheRequest) {
  FakeValidator validator;
  // Marks the first two rows as inserted fields, one with each of the two flags.
  validator.zeilen[0].eingefuegtKennzeichen = "J";
  validator.zeilen[1].eingefuegtKennzeichen = "P";
  fake.logLevels = {3, 4};
  OXADaten& block = addBlock("T");
  for (const char* name : {"/Bericht/Summe", "/Bericht/Unbekannt"}) block.setWert(OXAIdentifier(name, {1, 1}), "1");
  // A field that the model does not know causes a warning but does not end the request.
  EXPECT_EQ(run(CheckEingefuegtKennzeichen(validator.getMeta())), ResultCode::Ok);
  EXPECT_THAT(fake.log, ElementsAre(StartsWith(R"(3 Unbekanntes Feld "/Bericht/Unbekannt" - Meta-Informationen)")));

  // Without level 3 the warning about the unknown field, which is still in the block, stays out of
  // the log.
  fake.logLevels = {4};
  fake.log.clear();
  block.setWert(OXAIdentifier("/Bericht/Name", {1, 1}), "1");
  // Two occurrences of one field are logged separately, which together with "/Bericht/Name" makes
  // three lines.
  for (const int zeile : {1, 2}) block.setWert(OXAIdentifier("/Bericht/Notiz", {1, zeile}), "1");
  EXPECT_EQ(run(CheckEingefuegtKennzeichen(validator.getMeta())), ResultCode::InsertedFieldPresent);
  EXPECT_THAT(
      fake.log,
      ElementsAre(R"(4 Nutzdaten enthalten das Feld "/Bericht/Name" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
                  HasSubstr("/Bericht/Notiz"), HasSubstr("/Bericht/Notiz")));
}

TEST_F(Steps, Kz09NamesTheMakerAndFillsAdviserAndClient) {
  // Same order as the columns in nachher.
  constexpr std::array kZiele = {"Berater/Name", "Berater/Bezeichnung", "Berater/Telefon", "Mandant/Name"};
  // The parts between asterisks are maker, adviser name, designation, two pieces of the telephone
  // number, and client. "030" and "1234567" become "0301234567". Adviser fields are filled only
  // where they are absent, the client only where its field exists and is empty. 99999 differs from
  // the maker of the request; it passes with nothing but asterisks, but with data it causes a
  // finding, and the data is still copied.
  const struct {
    const char* kz09;
    const char* vorher;  // of all four fields; null for none
    int code;
    const char* nachher;
  } faelle[] = {
      {"12345", nullptr, 0, "-|-|-|-|"},
      {"ABCDE", nullptr, 610001002, "-|-|-|-|"},
      {"99999**", nullptr, 0, "-|-|-|-|"},
      {"99999******", nullptr, 0, "-|-|-|-|"},
      {"12345*Muster*Berater*030*1234567*Firma", nullptr, 0, "Muster|Berater|0301234567|Firma|"},
      {"99999*Muster***7*", nullptr, 610001002, "Muster|-|7|-|"},
      {"12345*a*b*c*d*e", "alt", 0, "alt|alt|alt|alt|"},
      {"12345*a*b*c*d*e", "", 0, "|||e|"},
  };
  host::Auftrag auftrag;
  auftrag.hersteller = "12345";
  for (const auto& [kz09, vorher, code, nachher] : faelle) {
    SCOPED_TRACE(kz09);
    beginne(auftrag);
    OXADaten& block = addBlock("T");
    block.setWert(feld("X/Kz09"), kz09);
    for (const char* ziel : kZiele) {
      // Null leaves the fields out of the block, which the step treats differently from empty
      // ones.
      if (vorher) block.setWert(feld(ziel), vorher);
    }
    // The block has no such field, so the step must succeed and change nothing before the real
    // run.
    EXPECT_EQ(run(AnreichernKennzahl09(feld("Y/Kz09"))), ResultCode::Ok);
    EXPECT_EQ(run(AnreichernKennzahl09(feld("X/Kz09"))), code);
    EXPECT_EQ(ergebnis.getAnzahlFehler() > 0 ? ergebnis.getFehler(0).fachlicheId : "", code != 0 ? "89" : "");
    std::string werte;
    // A dash marks an absent field, so that it can be told from an empty one.
    for (const char* ziel : kZiele) werte += (block.findWert(feld(ziel)) ? block.getWert(feld(ziel)) : "-") + '|';
    EXPECT_EQ(werte, nachher);
  }
}

}  // namespace

}  // namespace tamo::oxa2
