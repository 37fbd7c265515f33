#pragma once

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Ends a request that has no blocks, or two with exactly the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep, public Creatable<CheckNutzdatenTickets> {
 public:
  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;
};

}  // namespace tamo::oxa2
