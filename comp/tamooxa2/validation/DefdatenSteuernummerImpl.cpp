#include "comp/tamooxa2/validation/DefdatenSteuernummerImpl.h"

#include <memory>

#include "comp/tamooxa2/host/Finanzamtsdaten.h"
#include "rules/engine/QueltoRulesException.h"

namespace tamo::oxa2 {
namespace {

[[noreturn]] void scheitere(const std::string& meldung) { throw rules::ValidatorException("", "", "", meldung); }

}  // namespace

const rules::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int landnr) const {
  const std::unique_ptr<iface::IFormatierungsdaten> daten(service().getFormatierung(landnr));
  if (!daten) scheitere("Die Definitionsdaten liefern keine Formatierung fuer das Land " + std::to_string(landnr));
  return formatierung_ = FormatierungImpl(*daten);
}

bool DefdatenSteuernummerImpl::istFinanzamtBekannt(int bundesfinanzamtsnummer) const {
  return service().istFinanzamtBekannt(bundesfinanzamtsnummer);
}

const rules::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahrenDefinition(
    int landnr, int bundesfinanzamtsnummer, int bezirksnummer) const {
  const std::unique_ptr<iface::IPruefziffernverfahrensdaten> daten(
      service().getPruefziffernverfahren(landnr, bundesfinanzamtsnummer, bezirksnummer));
  if (!daten) {
    scheitere("Die Definitionsdaten liefern kein Pruefziffernverfahren fuer das Finanzamt " +
              std::to_string(bundesfinanzamtsnummer));
  }
  return pruefziffernverfahren_ = PruefziffernverfahrenDefinitionImpl(*daten);
}

const rules::IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(int bundesfinanzamtsnummer) const {
  Finanzamtsdaten daten;
  service().getFinanzamtsdaten(std::to_string(bundesfinanzamtsnummer), daten, 0);
  return adresse_ = FinanzamtAdresseImpl(daten);
}

std::string DefdatenSteuernummerImpl::getBundesland(int landnr) const { return service().getBundesland(landnr); }

const std::vector<std::pair<std::string, std::string>>& DefdatenSteuernummerImpl::getNegativmuster(int landnr) const {
  return negativmuster_ = service().getNegativmuster(landnr);
}

bool DefdatenSteuernummerImpl::istLaenderkuerzelGueltig(const std::string& kuerzel) const {
  return service().istLaenderkuerzelGueltig(kuerzel);
}

const iface::IDefinitionsdatenService& DefdatenSteuernummerImpl::service() const {
  if (!service_) scheitere("Es liegen keine Definitionsdaten vor");
  return *service_;
}

}  // namespace tamo::oxa2
