/*
 * Decides by a chain of checks in which the first match wins: server mode or the Fzd document type
 * gives false, a print mode other than live gives true, and only then does the signature count.
 */
#include "comp/tamooxa2/print/Bedingung_nichtFuerFABestimmt.h"

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "host/api/print/PrintVariablen.h"

namespace tamo::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, const std::string& /*parameter*/) {
  using namespace businesslogic;
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::Bedingung_nichtFuerFABestimmt::evaluate");
  constexpr const char* kAnnahme = " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";

  BaseIntrusivePtr<FormatStateVariables> global;
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service;
  if (!getVariables(state, SCOPE_GLOBAL, global) || !getDataSetService(state, service)) return false;

  const std::string betriebsmodus = global->getStringVariable(kExportBetriebsmodus).value_or(kUnbekannt);
  if (betriebsmodus == kUnbekannt) oxa2::logError("Es liegt keine Information ueber den Betriebsmodus vor", kAnnahme);
  if (betriebsmodus == kServer || global->getStringVariable(kExportDokumentTyp) == kDokumentFzd) return false;
  // A missing print mode counts as live. Only a mode that is set and differs ends here, without a
  // look at the signature.
  if (global->getIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE).value_or(PRINT_MODE_LIVE) != PRINT_MODE_LIVE) return true;

  const auto signiert = global->getStringVariable(kExportIstSigniert);
  if (!signiert) oxa2::logError("Es liegt keine Information vor, ob der Steuerfall signiert ist", kAnnahme);
  // Missing information compares unequal to kJa, so the answer is false, as the logged text
  // announces.
  return signiert == kJa;
}

}  // namespace tamo::print2
