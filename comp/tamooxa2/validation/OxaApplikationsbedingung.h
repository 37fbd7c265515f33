#pragma once

#include "comp/tamooxa2/daten/OXADaten.h"
#include "comp/tamooxa2/pipeline/ProcessingContext.h"
#include "host/api/IVorgangsdaten.h"
#include "rules/engine/IApplikationsBed.h"
#include "rules/results/IErgebnis.h"

namespace tamo::oxa2 {

/// The base of a condition that a rule leaves to the application, and that is decided from the request.
class OxaApplikationsbedingung : public rules::IApplikationsBed {
 public:
  /// Called before each validation run. All four are borrowed for that run.
  void setContext(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext* kontext,
                  rules::IErgebnis* ergebnis) {
    vorgangsdaten_ = vorgangsdaten;
    block_ = block;
    kontext_ = kontext;
    ergebnis_ = ergebnis;
  }

 protected:
  iface::IVorgangsdaten* vorgangsdaten_ = nullptr;
  OXADaten* block_ = nullptr;
  const ProcessingContext* kontext_ = nullptr;
  rules::IErgebnis* ergebnis_ = nullptr;
};

}  // namespace tamo::oxa2
