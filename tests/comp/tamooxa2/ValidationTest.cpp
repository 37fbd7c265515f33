/*
 * Scripts the rule engine through FakeValidator and checks what OxaValidator makes of it: findings
 * reported to the sink end up in ergebnis, and their kinds decide the code. The request in turn
 * controls which kinds of rules run and what is kept. Other tests cover the pieces around it: the
 * recording of a position, the search for first-page fields, and DefdatenSteuernummerImpl, which
 * passes definitions of the host on to the engine.
 */
#include <climits>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/daten/OXAErklDaten.h"
#include "comp/tamooxa2/validation/DefdatenSteuernummerImpl.h"
#include "comp/tamooxa2/validation/KontextFelder.h"
#include "comp/tamooxa2/validation/OxaErgebnisAdapter.h"
#include "comp/tamooxa2/validation/OxaValidator.h"
#include "rules/engine/QueltoRulesException.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/values/IdentifierImpl.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using rules::IdentifierImpl;

struct Validation : FrameTest {
  // Starts a new request with a single block on each call. The validator is not reset, so its
  // script and its list of partial checks last for the whole test.
  int pruefe(host::Auftrag auftrag = {}) {
    beginne(std::move(auftrag));
    addBlock("T");
    return run(OxaValidator(&validator));
  }

  FakeValidator validator;
  IdentifierImpl feld{"/A/B", {1, 1}, -2};
};

TEST_F(Validation, TurnsFindingsIntoACode) {
  // Kinds 0 and 1 count as errors, so {0, 1, 1} makes three. Kind 2 is stored among the errors but
  // weighs no more than a hint, and the log does not count it as a hint either: one such finding
  // and two hints are reported as 2.
  const struct {
    std::vector<int> fehlerarten;
    int hinweise;
    int code;
    const char* zeile;
  } faelle[] = {{{}, 0, 0, "1 Beende Validierung: Keine Fehler gefunden"},
                {{2}, 2, 610001003, "2 Es wurden 2 Hinweise gefunden"},
                {{0}, 2, 610001002, "2 Es wurden 1 Plausibilisierungsfehler gefunden"},
                {{0, 1, 1}, 0, 610001002, "2 Es wurden 3 Plausibilisierungsfehler gefunden"}};
  fake.logAllLevels();
  for (const auto& fall : faelle) {
    validator.pruefe = [&](rules::IErgebnis& senke, auto&) {
      for (const int art : fall.fehlerarten) senke.addFehler("r", "1", feld, "t", art, {}, {}, {});
      for (int i = 0; i < fall.hinweise; ++i) senke.addHinweis("r", "1", feld, "t", 1, {}, {}, {});
    };
    // Two hints do not change the code once a real error is present.
    EXPECT_EQ(pruefe(), fall.code);
    EXPECT_THAT(fake.log, ElementsAre(fall.zeile));
    EXPECT_EQ(ergebnis.getAnzahlFehler(), fall.fehlerarten.size());
  }
}

TEST_F(Validation, FollowsTheRequest) {
  std::vector<int> regelarten;
  validator.pruefe = [&](rules::IErgebnis& senke, const rules::ValidierungsModus& modus) {
    // The mode follows the request: 2 with errors and hints, 1 with hints only, 0 with neither.
    regelarten.push_back(modus.getRegelart());
    senke.addFehler("r", "testIDNummer", feld, "t", 1, {}, {}, {});
  };
  host::Auftrag auftrag;
  EXPECT_EQ(pruefe(auftrag), ResultCode::PlausibilityErrors);
  // From here on the same finding leaves neither a record nor an error code.
  auftrag.ignoriereTestIDNummer = true;
  auftrag.mitFehlern = false;
  EXPECT_EQ(pruefe(auftrag), ResultCode::Ok);
  EXPECT_EQ(ergebnis.getAnzahlFehler(), 0U);
  auftrag.mitHinweisen = false;
  pruefe(auftrag);
  EXPECT_THAT(regelarten, ElementsAre(2, 1, 0));

  // Printing the first page uses check() with a set of fields instead of checkAll(). The invented
  // model has no container "/ESt1A", so the set is empty, and the step logs this but still
  // succeeds.
  auftrag.ersteSeiteDruck = true;
  EXPECT_EQ(pruefe(auftrag), ResultCode::Ok);
  EXPECT_THAT(validator.teilpruefungen, ElementsAre(0));
  EXPECT_THAT(fake.log, ElementsAre("4 Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));
}

TEST_F(Validation, CatchesOnlyTheValidatorsOwnException) {
  validator.pruefe = [&](rules::IErgebnis& senke, auto&) {
    // Reported before the exception and kept in ergebnis, although the step ends with an internal
    // error.
    senke.addFehler("r", "1", feld, "t", 1, {}, {}, {});
    throw rules::ValidatorException("", "", "", "kaputt");
  };
  EXPECT_EQ(pruefe(), ResultCode::InternalError);
  EXPECT_THAT(fake.log, ElementsAre("4 Aufruf des Validators scheiterte: kaputt"));
  EXPECT_EQ(ergebnis.getAnzahlFehler(), 1U);

  // Any exception that does not come from the rule engine passes through the step to the caller.
  validator.pruefe = [](auto&, auto&) { throw std::runtime_error(""); };
  EXPECT_THROW(pruefe(), std::runtime_error);
}

TEST_F(Validation, GivesItsConditionsTheBlock) {
  struct Bedingung : OxaApplikationsbedingung {
    bool evaluate(rules::IDaten* /*daten*/, const rules::IIdentifier& /*feld*/,
                  const rules::IdentifierMenge& /*angefragt*/,
                  const std::vector<const rules::IIdentifier*>& /*fehlerhaft*/, rules::ILogger* /*logger*/) override {
      // block_ must have been set before the rules run; the hint below appears only if it is the
      // right block.
      return block_->getNutzdatenTicket() == "T";
    }
  };
  // Uses the conditions that checkAll() has just stored, as a rule would. at() throws if the name
  // was not passed on.
  validator.pruefe = [&](rules::IErgebnis& senke, auto&) {
    if (validator.bedingungen.at("b")->evaluate(nullptr, feld, {}, {}, nullptr))
      senke.addHinweis("", "", feld, "", 1, {}, {}, {});
  };
  OxaValidator step(&validator);
  // Registered before the block exists, so the step has to supply the block when it runs.
  step.addApplikationsbedingung("b", std::make_shared<Bedingung>());
  addBlock("T");
  EXPECT_EQ(run(std::move(step)), ResultCode::HintsOnly);
}

TEST_F(Validation, RecordsWhereAFindingLies) {
  OXAErklDaten block;
  block.setNutzdatenTicket("T");
  const IdentifierImpl zeile("/A/B/C", {2, 3, 4}, 5);
  block.addPrivateKennnummer(zeile, "P");
  // The last argument selects the form of the path: false records "/A/B/C" in full, true only the
  // last part.
  OxaErgebnisAdapter mitPfad(vorgang->getVorgangsdaten(), &block, &ergebnis, false);
  OxaErgebnisAdapter ohnePfad(vorgang->getVorgangsdaten(), &block, &ergebnis, true);
  mitPfad.addFehler("regel", "id", zeile, "text", 1, {}, {}, {});
  ohnePfad.addFehler("regel", "id", feld, "unused", "text", 1);
  ohnePfad.addHinweis("regel", "id", IdentifierImpl("D", {}, INT_MIN), "unused", "text", 1);
  // Of the indices {2, 3, 4} the last and the first are recorded, but not the middle one. "P" is
  // the private number stored for exactly this position.
  EXPECT_EQ(ergebnis.getFehler(0), (PruefMeldung{"T", "/A/B/C", "4", "2", "5", "P", "regel", "id", "text"}));
  // The -2 in feld gives an empty entry.
  EXPECT_EQ(ergebnis.getFehler(1), (PruefMeldung{"T", "B", "1", "1", "", "", "regel", "id", "text"}));
  // Without indices both entries stay empty, and INT_MIN is recorded as "-2".
  EXPECT_EQ(ergebnis.getHinweis(0), (PruefMeldung{"T", "D", "", "", "-2", "", "regel", "id", "text"}));
}

TEST_F(Validation, CollectsFirstPageFieldsAtEveryDepth) {
  // Selects one field directly below "/Bericht" and one two containers deeper.
  for (auto& zeile : validator.zeilen) zeile.ersteSeiteFeld = zeile.nummer == 2 || zeile.nummer == 18;
  rules::IdentifierMenge felder;
  collectKontextFelder("/Bericht", validator.getMeta(), felder);
  std::vector<std::string> pfade;
  // Copies the paths out first, because the identifiers in the set are gone after
  // freeIdentifiers().
  for (const auto* gefunden : felder) pfade.push_back(bildeXPath(*gefunden));
  OxaValidator::freeIdentifiers(felder);
  // Posten and Teil get "[*]" in place of a fixed index.
  EXPECT_THAT(pfade, ElementsAre("/Bericht[0]/Posten[*]/Teil[*]/Menge[0]", "/Bericht[0]/Summe[0]"));
}

TEST_F(Validation, CopiesTheHostsDefinitions) {
  const DefdatenSteuernummerImpl defdaten(&definitionen);
  const rules::IFormatierung& formatierung = defdaten.getFormatierung(91);
  EXPECT_EQ(formatierung.getStellen1(), 3);
  // The returned reference is to an object that the next call overwrites: it shows 3 for 91 and
  // then 4 for 51. A caller that needs both has to copy the first.
  defdaten.getFormatierung(51);
  EXPECT_EQ(formatierung.getStellen1(), 4);
  EXPECT_EQ(formatierung.getText2(), "/");

  const auto& verfahren = defdaten.getPruefziffernverfahrenDefinition(28, 2893, 815);
  EXPECT_EQ(verfahren.getVerfahren(), "2er-Verfahren");
  // The factors are falling powers of two from 512 to 2. Where a factor is 0, the summand at the
  // same place is 0 as well.
  EXPECT_THAT(verfahren.getFaktoren(), ElementsAre(0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2));
  EXPECT_THAT(verfahren.getSummanden(), ElementsAre(0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1));
}

TEST_F(Validation, TakesAnAddressFromWhateverTheHostFillsIn) {
  // Answers 1 and fills in an address for one office; for other numbers it returns 0 and leaves
  // the data alone.
  struct MitAdresse : host::DefinitionsdatenService {
    int getFinanzamtsdaten(const std::string& nummer, iface::IFinanzamtsdaten& daten, int /*optionen*/) const override {
      if (nummer != "9181") return 0;
      daten.setName("N");
      daten.setAdressteil1("1");
      daten.setAdressteil2("2");
      daten.setAdressteil3("3");
      return 1;
    }
  } mitAdresse;
  const DefdatenSteuernummerImpl defdaten(&mitAdresse);
  const auto adresse = [&](int nummer) {
    const rules::IFinanzamtAdresse& amt = defdaten.getFinanzamtAdresse(nummer);
    return amt.getName() + amt.getAdressteil1() + amt.getAdressteil2() + amt.getAdressteil3();
  };
  EXPECT_EQ(adresse(9181), "N123");
  // An unknown office must come out empty and not show the address from the call before.
  EXPECT_EQ(adresse(9182), "");
}

TEST_F(Validation, ANullAnswerOfTheHostIsAClearError) {
  const DefdatenSteuernummerImpl defdaten(&definitionen);
  EXPECT_THROW(defdaten.getFormatierung(99), rules::ValidatorException);
  EXPECT_THROW(defdaten.getPruefziffernverfahrenDefinition(99, 9999, 1), rules::ValidatorException);
  // A missing service leads to the same exception as an unknown number, not to a null access.
  EXPECT_THROW(DefdatenSteuernummerImpl(nullptr).istFinanzamtBekannt(9181), rules::ValidatorException);
}

}  // namespace

}  // namespace tamo::oxa2
