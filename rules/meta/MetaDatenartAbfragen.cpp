// The keyed questions to a MetaDatenartVZApp.

#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaRegel.h"
#include "rules/meta/daten/Datenuebernahme.h"
#include "rules/meta/daten/StandardSorter.h"

namespace queltorules_30_0 {
namespace {

/// The keys that mean nothing without a parameter, and the names of their constants.
constexpr std::pair<std::string_view, const char*> kNurMitParameter[] = {
    {IMetaDatenartVZApp::KEY_MetaContainer, "KEY_MetaContainer"},
    {IMetaDatenartVZApp::KEY_MetaRegel, "KEY_MetaRegel"},
    {IMetaDatenartVZApp::KEY_MetaFeld, "KEY_MetaFeld"},
    {IMetaDatenartVZApp::KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
    {IMetaDatenartVZApp::KEY_SortedData, "KEY_SortedData"}};

// The reference points into params, so it lives no longer than the caller's list. The cast
// compares the exact type: a const char* in the parameter is refused just like a number. bedeutung
// only completes the error text.
const std::string& einzigerText(const MetaParameter& params, const char* bedeutung) {
  if (params.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  if (const auto* text = boost::any_cast<std::string>(&params.front())) return *text;
  throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") + bedeutung +
                           ").");
}

// Callers extract the interface's pointer type.
boost::any antwort(const IMetaFeld* feld) { return feld; }
boost::any antwort(const IMetaRegel* regel) { return regel; }
boost::any antwort(const IMetaContainer* container) { return container; }

}  // namespace

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
  // Keys are compared by their text. The message names the constant, not the key's value, and is
  // thrown before entity_ is asked.
  for (const auto& [schluessel, konstante] : kNurMitParameter) {
    if (key != schluessel) continue;
    throw std::runtime_error(std::string("Für den Schlüssel '") + konstante +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
  }
  if (std::string_view(key) == KEY_ZuordnungReferenzierteQuellfelder) pruefeQuelldatenart(key);
  return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const MetaParameter& params) const {
  const std::string_view frage = key;
  // When nothing is found, the four look-ups from here on answer with an any that holds a null
  // pointer, not with an empty any. A caller has to extract the pointer and test it.
  if (frage == KEY_MetaFeld) return antwort(getFeld(einzigerText(params, "Feldpfad")));
  if (frage == KEY_MetaFeldUnique) return antwort(getFeldEindeutig(einzigerText(params, "UniqueName")));
  if (frage == KEY_MetaRegel) return antwort(getRegel(einzigerText(params, "Regelpfad")));
  if (frage == KEY_MetaContainer) return antwort(getContainer(einzigerText(params, "Pfadname")));
  // Without a parameter this key falls through to getWert() and gives the stored map of fields;
  // with one it gives the single field of that unique name.
  if (frage == KEY_Felder && !params.empty()) {
    pruefeHoechstensEinenParameter(params);
    return antwort(getFeldNachUniqueName(einzigerText(params, "Feldnamen")));
  }
  if (frage == KEY_PflichtFelder) return getPflichtFelder(params);
  if (frage == KEY_PflichtmengenPruefung) return pruefePflichtmengen(params);
  if (frage == KEY_SortedData) return sortiereDaten(validierung_.get(), params);
  if (frage == KEY_ZuordnungEinfuelldaten) {
    pruefeQuelldatenart(key);
    return getZuordnungEinfuelldaten(zuordnungskontext_, params);
  }
  if (frage == KEY_ZuordnungBenoetigteZielFelder) {
    pruefeQuelldatenart(key);
    std::set<const IIdentifier*> zielFelder;
    // The set counts only if the call returns true; false becomes an empty any, which differs from
    // an any holding an empty set.
    return getZuordnungBenoetigteZielFelder(zuordnungskontext_, params, zielFelder) ? zielFelder : boost::any();
  }
  if (frage == KEY_EinfuelldatenAusVorjahr) return getEinfuelldatenAusVorjahr(*this, params);
  if (frage == KEY_DatenuebernahmeInnerhalbVonVZ) return getDatenuebernahmeInnerhalbVonVZ(*this, params);
  // The keys that getWert() refuses have been answered above, so none of them gets here. For the
  // remaining keys the parameters are ignored.
  return getWert(key);
}

// Both conditions are needed: a source kind built from a MetaDatenartDef has quelldatenart_ set
// but no context, and is refused as well.
void MetaDatenartVZApp::pruefeQuelldatenart(const std::string& key) const {
  if (quelldatenart_ && zuordnungskontext_) return;
  throw std::runtime_error("Der Schlüssel '" + key +
                           "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
}

}  // namespace queltorules_30_0
