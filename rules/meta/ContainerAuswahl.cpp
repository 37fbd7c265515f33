/*
 * Condenses a set of identifiers into container names, a common first index and a sub-area in a
 * single pass.
 */
#include "rules/meta/ContainerAuswahl.h"

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"

namespace queltorules_30_0 {

ContainerAuswahl::ContainerAuswahl(const std::set<IdentifierImpl>& felder, const MetaDatenartVZApp& meta) {
  if (!felder.empty()) ersterIndex_ = felder.begin()->getIndizes().at(0);
  for (const auto& identifier : felder) {
    const auto* feld = meta.getFeld(identifier.getName());
    const auto* container = feld ? feld->getOberstenContainer() : nullptr;
    containerNamen_.insert(container ? container->getName() : std::string());
    // BeliebigerIndex sticks once set: first indices 1, 2, 2 turn to it at the first 2, and the
    // second 2 differs from it again.
    if (identifier.getIndizes().at(0) != ersterIndex_) ersterIndex_ = BeliebigerIndex;
    if (identifier.getUntersachbereich() != KeinUntersachbereich) untersachbereich_ = identifier.getUntersachbereich();
  }
}

}  // namespace queltorules_30_0
