#pragma once

#include <utility>

#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Checks that a tax number, if there is one, begins with the number of the office to which the block is addressed.
class CheckStNr final : public INutzdatenProcessingStep, public Creatable<CheckStNr> {
 public:
  explicit CheckStNr(OXAIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

 private:
  OXAIdentifier steuernummer_;
};

}  // namespace tamo::oxa2
