#include "comp/tamooxa2/validation/KontextFelder.h"

#include <vector>

#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "comp/tamooxa2/logging/Log.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaFeld;
using rules::metaWert;

void addFeld(const IMetaFeld& feld, rules::IdentifierMenge& felder) {
  const OXAIdentifier muster(metaWert<std::string>(feld, IMetaFeld::KEY_PfadName),
                             {rules::BeliebigerIndex, rules::BeliebigerIndex});
  if (!felder.contains(&muster)) felder.insert(muster.clone());
}

}  // namespace

void collectKontextFelder(const std::string& kontext, const rules::IMetaDatenartVZApp* meta,
                          rules::IdentifierMenge& felder) {
  const auto* container = boost::any_cast<const IMetaContainer*>(
      rules::nichtNull(meta, "meta")->getWertParams(rules::IMetaDatenartVZApp::KEY_MetaContainer, {kontext}));
  if (!container) {
    logError("Unerwarteter Fehler: MetaContainer für Kontext ", kontext, " ist NULL.");
    return;
  }
  for (const auto* feld : metaWert<std::vector<const IMetaFeld*>>(*container, IMetaContainer::KEY_FelderListe)) {
    if (!feld) {
      logError("Unerwarteter Fehler: MetaFeld in Kontext ", kontext, " ist NULL.");
    } else if (metaWert<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld)) {
      addFeld(*feld, felder);
    }
  }
  for (const auto* kind :
       metaWert<std::vector<const IMetaContainer*>>(*container, IMetaContainer::KEY_ContainerListe)) {
    if (!kind) {
      logError("Unerwarteter Fehler: MetaContainer in Kontext ", kontext, " ist NULL.");
    } else {
      collectKontextFelder(metaWert<std::string>(*kind, IMetaContainer::KEY_PfadName), meta, felder);
    }
  }
}

}  // namespace tamo::oxa2
