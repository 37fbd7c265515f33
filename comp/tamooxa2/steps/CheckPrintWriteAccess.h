#pragma once

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// When a printout is asked for, ends the request unless the PDF file of every block can be written. It leaves no new
/// file behind and changes no existing one.
class CheckPrintWriteAccess final : public IProcessingStep, public Creatable<CheckPrintWriteAccess> {
 public:
  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;
};

}  // namespace tamo::oxa2
