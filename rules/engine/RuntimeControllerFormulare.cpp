/*
 * Answers a rule's questions about which forms, form instances and sub-areas a filing holds. The
 * answers come from the validation context, which keeps the instance numbers per form and
 * sub-area. The presence check reads them directly, while the counts and the checks for absence or
 * gaps give up in a partial run, with Falsch or a number marked as not relevant.
 */
#include <algorithm>
#include <set>

#include "rules/engine/RuntimeController.h"
#include "rules/engine/context/ValidierungsKontext.h"

namespace queltorules_30_0 {
namespace {

// Works for numbers that count from 1, where the highest equals the size of the set if none is
// left out. {1, 2, 3} compares 3 with 3, {1, 3} compares 3 with 2 and has a gap. An empty set has
// none.
bool hatLuecke(const std::set<int>& nummern) { return !nummern.empty() && *nummern.rbegin() != std::ssize(nummern); }

}  // namespace

bool RuntimeController::pruefeUsbIndexFelder() {
  if (!kontext_->getUsbZuordnung().sindUsbIndexfelderFehlerhaft()) return true;
  regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
  return false;
}

Wahrheit RuntimeController::istContainerVorhanden(std::string_view name, int instanz, int usb,
                                                  std::string_view /*schluessel*/) const {
  const auto* instanzen = kontext_->getFormularInstanzen(name);
  const auto passt = [&](const auto& eintrag) {
    const auto& [untersachbereich, nummern] = eintrag;
    return (usb == BeliebigerIndex || usb == untersachbereich) &&
           (instanz == BeliebigerIndex || nummern.contains(instanz));
  };
  return wenn(instanzen && std::ranges::any_of(*instanzen, passt));
}

Wahrheit RuntimeController::istContainerNichtVorhanden(const Kombination& kombination, std::string_view name,
                                                       int instanz, int usb, std::string_view schluessel) const {
  if (leser_.istTeilvalidierung()) return Falsch;
  // With a combination at hand, the part of the key from '#' on overrides the given instance: its
  // value is looked up among the form's index field values.
  if (const auto raute = schluessel.find('#'); !kombination.empty() && raute != std::string_view::npos) {
    const Verweis verweis = FeldAusdruck(schluessel.substr(raute)).getVerweis(kombination);
    instanz = kontext_->getInstanzNachIndexfeldwert(name, kontext_->getSchluesselwert(verweis));
  }
  return wenn(istContainerVorhanden(name, instanz, usb, "") == Falsch, WahrSolangeOffen);
}

OXARationalNumber RuntimeController::getAnzahlInstanzen(std::string_view name, int usb) const {
  if (leser_.istTeilvalidierung()) return OXARationalNumber::nichtRelevant();
  return OXARationalNumber(kontext_->getAnzahlFormularInstanzen(name, usb), false, true, false);
}

OXARationalNumber RuntimeController::getAnzahlUntersachbereiche() const {
  if (leser_.istTeilvalidierung()) return OXARationalNumber::nichtRelevant();
  return OXARationalNumber(kontext_->getAnzahlUntersachbereiche(), false, true, false);
}

// The sub-area has to match exactly, as BeliebigerIndex is no wildcard here, unlike in
// istContainerVorhanden. The contains test must stay in front, because at throws for an unknown
// sub-area.
Wahrheit RuntimeController::hatLueckeInInstanzen(const Kombination& /*kombination*/, std::string_view name,
                                                 int /*instanz*/, int usb, std::string_view /*schluessel*/) const {
  const auto* instanzen = kontext_->getFormularInstanzen(name);
  if (!instanzen || leser_.istTeilvalidierung()) return Falsch;
  return wenn(instanzen->contains(usb) && hatLuecke(instanzen->at(usb)), WahrSolangeOffen);
}

Wahrheit RuntimeController::hatLueckeInUntersachbereichen(const Kombination& /*kombination*/, std::string_view name,
                                                          int /*instanz*/, int /*usb*/,
                                                          std::string_view /*schluessel*/) const {
  const auto* instanzen = kontext_->getFormularInstanzen(name);
  if (!instanzen || leser_.istTeilvalidierung()) return Falsch;
  std::set<int> bezeichnungen;
  for (const auto& eintrag : *instanzen) {
    // Internal numbers are handed out consecutively and would hide a gap. If internal 1 and 2
    // stand for 1 and 3, the set becomes {1, 3}. Sub-areas without a Bezeichnung are left out.
    if (const auto nummer = kontext_->getUsbZuordnung().findeBezeichnung(eintrag.first)) bezeichnungen.insert(*nummer);
  }
  return wenn(hatLuecke(bezeichnungen), WahrSolangeOffen);
}

}  // namespace queltorules_30_0
