#pragma once

#include "comp/tamooxa2/daten/OXANutzdatenListe.h"
#include "comp/tamooxa2/logging/Log.h"
#include "host/api/IVorgang.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

/// The request's payload list; null when it has none, or one of another plugin.
inline OXANutzdatenListe* findNutzdaten(iface::IVorgang* vorgang) {
  return dynamic_cast<OXANutzdatenListe*>(vorgang->getNutzdaten());
}

/// As findNutzdaten, for a step that then ends with InconsistentState: null is logged as an error.
inline OXANutzdatenListe* requireNutzdaten(iface::IVorgang* vorgang) {
  OXANutzdatenListe* liste = findNutzdaten(vorgang);
  if (!liste) logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
  return liste;
}

/// Never null: std::invalid_argument for a request without them.
inline iface::IVorgangsdaten* requireVorgangsdaten(iface::IVorgang* vorgang) {
  return rules::nichtNull(vorgang->getVorgangsdaten(), "vorgangsdaten");
}

}  // namespace tamo::oxa2
