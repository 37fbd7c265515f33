#include "comp/tamooxa2/pipeline/Composite.h"

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/Fehlercode.h"

namespace tamo::oxa2 {

int ProcessingSteps::process(iface::IVorgang* vorgang, const ProcessingContext& kontext,
                             VerarbeitungsErgebnis& ergebnis) {
  logDebug("Beginne Verarbeitung von ", name_);
  const int code = runChildren([&](auto& step) { return step.process(vorgang, kontext, ergebnis); });
  logDebug("Beende Verarbeitung von ", name_);
  return code;
}

int NutzdatenProcessingSteps::process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block,
                                      const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) {
  if (!name_.empty()) logDebug("Beginne Verarbeitung von ", name_);
  const int code = runChildren([&](auto& step) { return step.process(vorgangsdaten, block, kontext, ergebnis); });
  if (!name_.empty()) logDebug("Beende Verarbeitung von ", name_);
  return code;
}

int NutzdatenComparisons::compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) {
  logDebug("Beginne ", name_);
  const int code = runChildren([&](auto& comparison) { return comparison.compare(kontext, erster, anderer); });
  logDebug("Beende ", name_, ", Ergebnis: ", Fehlercode{code});
  return code;
}

}  // namespace tamo::oxa2
