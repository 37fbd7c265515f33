/*
 * Builds a container from one table row. Children, fields and rules arrive afterwards as pointers,
 * and veroeffentlicheListen copies the collected lists into the key values, so it has to run after
 * the last addition.
 */
#include "rules/meta/MetaContainer.h"

#include <algorithm>

#include "rules/meta/MetaSchluessel.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {

MetaContainer::MetaContainer(const MetaContainerDef& zeile)
    : entity_(&containerSchluessel()),
      pfad_(tabellenText(zeile.pfad)),
      maxIndex_(zeile.maxIndex),
      maxUsb_(zeile.maxUSB == -1 ? KeinUntersachbereich : zeile.maxUSB),
      einheitlicheKennzahlen_(zeile.kennzahlErsteInstanz) {
  setWert(KEY_PfadName, pfad_);
  setWert(KEY_Name, letzterPfadteil(pfad_));
  if (zeile.maxIndex != 0) setWert(KEY_MaxIndex, long{zeile.maxIndex});
  if (zeile.maxUSB != -1) setWert(KEY_MaxUSB, long{zeile.maxUSB});
  setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
  // The key holds the address of the live list, so index fields that addFeld recognises later show
  // in it.
  setWert(KEY_IndexFields, &getIndexFelder());
  if (const auto namen = tabellenText(zeile.indexFelder); !namen.empty()) indexFeldNamen_ = split(namen, ',');
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
  felder_.push_back(feld);
  if (nenntIndexFelder() && (nenntAlsIndexFeld(feld->getWert(IMetaFeld::KEY_Name)) ||
                             nenntAlsIndexFeld(feld->getWert(IMetaFeld::KEY_PfadName)))) {
    indexFelder_.push_back(feld);
  }
}

bool MetaContainer::nenntAlsIndexFeld(const boost::any& name) const {
  // The pointer form of any_cast gives null for an empty or differently typed value, so such a
  // field does not match instead of throwing.
  const auto* text = boost::any_cast<std::string>(&name);
  return text && std::ranges::find(indexFeldNamen_, *text) != indexFeldNamen_.end();
}

void MetaContainer::veroeffentlicheListen() {
  setWert(KEY_ContainerListe, kinder_);
  setWert(KEY_RegelListe, regeln_);
  setWert(KEY_FelderListe, felder_);
}

}  // namespace queltorules_30_0
