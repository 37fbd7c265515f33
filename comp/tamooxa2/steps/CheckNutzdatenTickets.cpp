#include "comp/tamooxa2/steps/CheckNutzdatenTickets.h"

#include <string_view>
#include <unordered_set>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/pipeline/Anfrage.h"

namespace tamo::oxa2 {

int CheckNutzdatenTickets::process(iface::IVorgang* vorgang, const ProcessingContext& /*kontext*/,
                                   VerarbeitungsErgebnis& /*ergebnis*/) {
  const OXANutzdatenListe* liste = requireNutzdaten(vorgang);
  if (!liste) return iface::ResultCode::InconsistentState;
  if (liste->getAnzahl() == 0) {
    logError("Interner Fehler: Es liegen keine Nutzdaten vor");
    return iface::ResultCode::InternalError;
  }

  logDebug("NutzdatenTickets-Checks");
  std::unordered_set<std::string_view> tickets(liste->getAnzahl());
  for (unsigned i = 0; i < liste->getAnzahl(); ++i) {
    const std::string& ticket = liste->get(i)->getNutzdatenTicket();
    if (!tickets.insert(ticket).second) {
      logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
      return iface::ResultCode::DuplicateNutzdatenTicket;
    }
  }
  return iface::ResultCode::Ok;
}

}  // namespace tamo::oxa2
