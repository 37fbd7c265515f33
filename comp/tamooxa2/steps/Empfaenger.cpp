#include "comp/tamooxa2/steps/Empfaenger.h"

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/pipeline/Anfrage.h"
#include "rules/values/NichtNull.h"
#include "util/Conversion.h"

namespace tamo::oxa2 {
namespace {

std::optional<std::string> landVon(const std::string& empfaenger, const std::string& empfaengerId,
                                   const iface::IDefinitionsdatenService* definitionsdaten) {
  if (empfaengerId != kEmpfaengerFinanzamt) return empfaenger;
  return getBundesland(definitionsdaten, util::fromStringOrDefault(landnummer(empfaenger), 0));
}

int setzeLand(iface::IVorgang* vorgang, const std::string& land) {
  iface::IVorgangsdaten* vorgangsdaten = requireVorgangsdaten(vorgang);
  vorgangsdaten->setEmpfaenger(land);
  vorgangsdaten->setEmpfaengerId(kEmpfaengerLand);
  return iface::ResultCode::Ok;
}

}  // namespace

std::optional<std::string> getBundesland(const iface::IDefinitionsdatenService* definitionsdaten, int landnr) {
  if (definitionsdaten) return definitionsdaten->getBundesland(landnr);
  logError("Interner Fehler: Es liegen keine Definitionsdaten vor");
  return std::nullopt;
}

int setzeEmpfaengerLand(iface::IVorgang* vorgang, const std::string& empfaenger, const std::string& empfaengerId,
                        const iface::IDefinitionsdatenService* definitionsdaten) {
  const auto land = landVon(empfaenger, empfaengerId, definitionsdaten);
  if (!land) return iface::ResultCode::InternalError;
  if (land->empty() && empfaengerId == kEmpfaengerFinanzamt) return iface::ResultCode::UnknownBundesland;
  return setzeLand(rules::nichtNull(vorgang, "vorgang"), *land);
}

int AnreichernEmpfaenger::process(iface::IVorgang* vorgang, const ProcessingContext& kontext,
                                  VerarbeitungsErgebnis& /*ergebnis*/) {
  const OXANutzdatenListe* liste = findNutzdaten(vorgang);
  if (!liste || liste->getAnzahl() == 0) {
    logError("Es liegen keine Nutzdaten vor");
    return liste ? iface::ResultCode::InternalError : iface::ResultCode::InconsistentState;
  }
  const OXADaten* erster = liste->get(0);
  const auto land = landVon(erster->getEmpfaenger(), erster->getEmpfaengerId(), kontext.getDefinitionsdaten());
  return land ? setzeLand(vorgang, *land) : iface::ResultCode::InternalError;
}

}  // namespace tamo::oxa2
