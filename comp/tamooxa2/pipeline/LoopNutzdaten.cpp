/*
 * Passes the blocks of a request to one step in list order and merges the codes, so that findings
 * let the next block run while any other code ends the loop.
 */
#include "comp/tamooxa2/pipeline/LoopNutzdaten.h"

#include <utility>

#include "comp/tamooxa2/host/Fortschritt.h"
#include "comp/tamooxa2/pipeline/Anfrage.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

LoopNutzdaten::LoopNutzdaten(std::shared_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {
  rules::nichtNull(step_.get(), "step");
}

int LoopNutzdaten::process(iface::IVorgang* vorgang, const ProcessingContext& kontext,
                           VerarbeitungsErgebnis& ergebnis) {
  OXANutzdatenListe* liste = requireNutzdaten(vorgang);
  if (!liste) return iface::ResultCode::InconsistentState;
  iface::IVorgangsdaten* vorgangsdaten = requireVorgangsdaten(vorgang);

  const Fortschritt fortschritt(kontext.getHostContext(), iface::ProgressPhase::Verarbeiten, liste->getAnzahl());
  int code = iface::ResultCode::Ok;
  for (unsigned i = 0; i < liste->getAnzahl() && isOk(code); ++i) {
    fortschritt.melde(i);
    // The merge keeps earlier findings: PlausibilityErrors followed by Ok or HintsOnly stays
    // PlausibilityErrors, and the loop goes on. The code that ends the loop is the one returned.
    code = mergeResultCodes(code, step_->process(vorgangsdaten, liste->get(i), kontext, ergebnis));
  }
  fortschritt.meldeEnde();
  return code;
}

}  // namespace tamo::oxa2
