#include "comp/tamooxa2/steps/CheckStNr.h"

#include <cstddef>
#include <string>

#include "comp/tamooxa2/logging/Log.h"
#include "util/Strings.h"

namespace tamo::oxa2 {
namespace {

constexpr std::size_t kStellenFinanzamt = 4;
constexpr int kFehlerId = 80;

}  // namespace

int CheckStNr::process(iface::IVorgangsdaten* /*vorgangsdaten*/, OXADaten* block, const ProcessingContext& /*kontext*/,
                       VerarbeitungsErgebnis& ergebnis) {
  const std::string steuernummer = util::trim(block->getWert(steuernummer_));
  if (steuernummer.empty() || util::trim(block->getEmpfaengerId()) != kEmpfaengerFinanzamt)
    return iface::ResultCode::Ok;
  if (steuernummer.substr(0, kStellenFinanzamt) == util::trim(block->getEmpfaenger())) return iface::ResultCode::Ok;

  logError("Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
  ergebnis.addFehlerMeldung(
      block->getNutzdatenTicket(), kFehlerId,
      "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
  return iface::ResultCode::PlausibilityErrors;
}

}  // namespace tamo::oxa2
