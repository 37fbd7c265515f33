/*
 * Runs the entries of a group in three stages: filter their instances, collect the assignments of
 * every entry and unit, then merge sums and hand over the result. The collection lives for one
 * call and owns the assignments until the last step, so an exception before that leaves the
 * caller's list untouched.
 */
#include "rules/transform/zuordnung/Zuordnungsausfuehrung.h"

#include <algorithm>
#include <limits>
#include <string>

namespace queltorules_30_0 {
namespace {

std::vector<std::string> sammleSummenNamen(const ZuordnungsGruppe& gruppe) {
  std::vector<std::string> namen;
  for (std::size_t einheit = 0; einheit < gruppe.quellEinheiten.size(); ++einheit) {
    if (gruppe.wiederholungsarten.at(einheit) != Wiederholungsart::Summe) continue;
    namen.push_back(gruppe.quellEinheiten[einheit].at(0).getName());
  }
  return namen;
}

}  // namespace

std::int32_t Zuordnungsausfuehrung::kleinsterErsterIndex() const {
  std::int32_t kleinster = std::numeric_limits<std::int32_t>::max();
  for (const ZuordnungsEintrag& eintrag : eintraege_) {
    if (!eintrag.getKombination().empty()) kleinster = std::min(kleinster, eintrag.getKombination().front());
  }
  return kleinster;
}

void Zuordnungsausfuehrung::ausfuehren(const Feldwerte& quellWerte, const Feldwerte& zielWerte,
                                       std::vector<const IMetaZuordnung*>& ergebnis) {
  if (eintraege_.empty()) return;
  const ZuordnungsGruppe& gruppe = eintraege_.front().getGruppe();
  // Filtering comes first because the smallest first index is read from what remains: {1, 2} and
  // {3} with values at 2 and 3 give 2, not 1.
  for (ZuordnungsEintrag& eintrag : eintraege_) eintrag.filtereKombination(quellWerte);

  Zuordnungssammlung sammlung(*gruppe.zielMeta);
  const ZuordnungsEintrag::Lauf lauf{quellWerte, zielWerte, kleinsterErsterIndex(), sammlung};
  for (const ZuordnungsEintrag& eintrag : eintraege_) {
    for (std::size_t einheit = 0; einheit < gruppe.quellEinheiten.size(); ++einheit) {
      eintrag.bearbeiteEinheit(einheit, lauf);
    }
  }
  // Summands can come from different entries, so merging waits until all have been processed.
  for (const std::string& name : sammleSummenNamen(gruppe)) sammlung.fasseSummenZusammen(name);
  sammlung.uebergib(ergebnis);
}

}  // namespace queltorules_30_0
