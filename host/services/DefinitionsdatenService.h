#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/api/Export.h"
#include "host/api/IDefinitionsdatenService.h"
#include "host/services/Definitionen.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// Answers from a set of definitions. The answer objects refer to those and must not outlive the service; they are null
/// for a number that belongs to no state.
class TAMO_EXPORT DefinitionsdatenService : public iface::IDefinitionsdatenService {
 public:
  explicit DefinitionsdatenService(Definitionen definitionen = eingebauteDefinitionen())
      : definitionen_(std::move(definitionen)) {}

  /// Only rearranges the digits; it does not verify them.
  int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const override;

  /// Finds only the offices that are listed.
  int getFinanzamtsdaten(const std::string& bundesfinanzamtsnummer, iface::IFinanzamtsdaten& daten,
                         int optionen) const override;
  bool istFinanzamtBekannt(int bundesfinanzamtsnummer) const override;
  std::string getBundesland(int landnr) const override;
  iface::IFormatierungsdaten* getFormatierung(int landnr) const override;
  iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int landnr, int bundesfinanzamtsnummer,
                                                                int bezirksnummer) const override;
  std::vector<std::pair<std::string, std::string>> getNegativmuster(int landnr) const override;
  bool istLaenderkuerzelGueltig(const std::string& kuerzel) const override;

 private:
  Definitionen definitionen_;
};

}  // namespace tamo::host
