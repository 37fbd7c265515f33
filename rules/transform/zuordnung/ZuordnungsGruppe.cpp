/*
 * Asks the context which source instances go to which alternative and builds an execution with one
 * entry for each alternative named.
 */
#include "rules/transform/zuordnung/ZuordnungsGruppe.h"

#include <utility>

#include "rules/transform/zuordnung/Zuordnungsausfuehrung.h"
#include "rules/transform/zuordnung/Zuordnungskontext.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

std::unique_ptr<Zuordnungsausfuehrung> ZuordnungsGruppe::erzeugeAusfuehrung(const Feldwerte& quellWerte,
                                                                            const Feldwerte& zielWerte,
                                                                            Zuordnungskontext* kontext) const {
  const IndexKombinationen kombinationen =
      nichtNull(kontext, "kontext")->getIndexKombinationen(schluessel, quellWerte, zielWerte);
  // The metadata is checked after this exit, so a group that does not apply may lack it.
  if (kombinationen.nachAlternative.empty()) return nullptr;
  nichtNull(quellMeta, "quellMeta");
  nichtNull(zielMeta, "zielMeta");

  std::vector<ZuordnungsEintrag> eintraege;
  // The map yields ascending alternatives, which fixes the order in which assignments are later
  // created. An alternative number outside the table throws std::out_of_range.
  for (const auto& [alternative, kombination] : kombinationen.nachAlternative) {
    eintraege.emplace_back(*this, alternativen.at(alternative), kombination, kombinationen.zielIndex);
  }
  return std::make_unique<Zuordnungsausfuehrung>(std::move(eintraege));
}

}  // namespace queltorules_30_0
