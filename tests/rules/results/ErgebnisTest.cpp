/*
 * Reports findings to the result classes and checks what they count, keep and pass on, and then
 * checks the texts of the validator exception. The wrapper and the takeover result are both placed
 * in front of a facade that receives what they forward.
 */
#include <gmock/gmock.h>

#include "rules/engine/QueltoRulesException.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/results/ErgebnisWrapper.h"
#include "rules/results/RiloErgebnisImpl.h"

namespace queltorules_30_0 {
namespace {

const IdentifierImpl feld("A", {1}, KeinUntersachbereich);

TEST(Ergebnis, WrapperRecordsAndForwardsAndTheFacadeCountsHintsToo) {
  ErgebnisFacade senke;
  ErgebnisWrapper wrapper(&senke);
  wrapper.addFehler("r1", "1", feld, "t1", WertFehler, {}, {}, {});
  wrapper.addHinweis("r2", "2", feld, "t2", WertFehler, {}, {}, {});
  wrapper.addFehler("r3", "3", feld, "t3", AuslassungsFehler, {}, {}, {});

  // The error r1 and the hint r2 have the same kind and are counted together.
  EXPECT_EQ(wrapper.getAnzahlFehler(WertFehler), 2);
  EXPECT_EQ(wrapper.getAnzahlFehler(AuslassungsFehler), 1);
  EXPECT_TRUE(wrapper.getEintraege().at(0).istFehler());
  EXPECT_FALSE(wrapper.getEintraege().at(1).istFehler());
  // The hint arrives second in the facade too, so forwarding keeps the order and the difference
  // between hint and error.
  EXPECT_THAT(senke.getEintraege().at(1), testing::FieldsAre("2", ErgebnisFacade::Hinweis, "r2", "t2", feld, 1));
}

// Errors and hints with the id "testIDNummer" are both dropped, which leaves only "feldLeer" in
// the count.
TEST(Ergebnis, TakeoverDropsFindingsAboutTestNumbers) {
  ErgebnisFacade senke;
  RiloErgebnisImpl rilo(&senke);
  rilo.addFehler("r", "testIDNummer", feld, "t", WertFehler, {}, {}, {});
  rilo.addHinweis("r", "testIDNummer", feld, "t", WertFehler, {}, {}, {});
  rilo.addFehler("r", "feldLeer", feld, "t", WertFehler, {}, {}, {});
  EXPECT_EQ(rilo.getAnzahlFehler(WertFehler), 1);
}

TEST(ValidatorException, NamesItsDataKind) {
  // The year is the second argument but comes last in the full text.
  const ValidatorException fehler("A", "2017", "D", "m");
  EXPECT_STREQ(fehler.what(), "m");
  EXPECT_EQ(fehler.getGesamtText(), "Fehler für Applikation <A> Datenart <D> VeranlagungsJahr <2017>: m");
}

}  // namespace
}  // namespace queltorules_30_0
