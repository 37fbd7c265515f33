/*
 * Pins the German texts of the formal checks, first straight from the lookups and then through a
 * real format check. The rilo flag selects between two sets of wording; the check context carries
 * it along with the switch that suppresses a finding. The expected texts are literal, so rewording
 * a message means changing it here too.
 */
#include "rules/formats/errors/RiloFehlerLookup.h"
#include "tests/rules/formats/Pruefstand.h"
#include "tests/support/Meldung.h"

namespace queltorules_30_0 {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(Fehlertext, EveryIdNamesTheFieldAndRiloRewordsTwentyOne) {
  std::vector<int> andere;
  for (int id = 1; id <= 67; ++id) {
    for (const bool rilo : {false, true}) EXPECT_THAT(getFormalenFehlertext(id, rilo), HasSubstr("'$<fieldName>$'"));
    if (getFormalenFehlertext(id, true) != getFormalenFehlertext(id, false)) andere.push_back(id);
  }
  // An id belongs here exactly when its two wordings differ, so bringing both texts into line
  // means taking the id out.
  EXPECT_EQ(andere, (std::vector{7, 8, 10, 15, 16, 20, 21, 22, 23, 24, 25, 26, 32, 33, 36, 37, 38, 44, 45, 49, 50}));
  EXPECT_EQ(getFormalenFehlertext(0, true), "");
  // Id 0 yields an empty text, whereas 68, one past the loop's last id, throws.
  EXPECT_EQ(meldungVon([] { getFormalenFehlertext(68, true); }), "Unbekannte fehlerId '68'\n");
}

TEST(Fehlertext, PredefinedTypesGoByKeyAndId) {
  const RiloFehlerLookup rilo;
  const DefaultFehlerLookup standard;
  EXPECT_EQ(standard.getVordefiniertFehlertext("egal", 0), "");
  EXPECT_THAT(rilo.getVordefiniertFehlertext("ungueltigesLänderkürzel", 7), HasSubstr("Ungültiges Länderkürzel"));
  EXPECT_THAT(standard.getVordefiniertFehlertext("ungueltigeDeutscheUStIDNr", 1103), EndsWith("nummer ist ungültig."));
  EXPECT_THAT(standard.getVordefiniertFehlertext("ungueltigeBundessteuernummer", 301), EndsWith("angegeben."));
  EXPECT_THAT(rilo.getVordefiniertFehlertext("ungueltigeBundessteuernummer", 0), EndsWith("ist ungültig."));
  EXPECT_EQ(meldungVon([&] { standard.getVordefiniertFehlertext("ungueltigeIBAN", 605); }),
            "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
}

TEST(Fehlertext, ContextChoosesTheWordingOrSuppressesTheFinding) {
  Pruefstand ja(FormatJaDef{"1"});
  ja.rilo = true;
  EXPECT_EQ(ja.pruefe("2"), "feldJaFalsch: Der im Feld '$F$' enthaltene Wert darf nur '1' (für Ja) sein.");
  ja.unterdrueckt = true;
  EXPECT_EQ(ja.pruefe("2"), "");
  // Suppression drops the message but not the verdict: the value still counts as wrong.
  EXPECT_EQ(ja.antwort, 1);
}

}  // namespace
}  // namespace queltorules_30_0
