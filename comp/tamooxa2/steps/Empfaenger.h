#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// The digits of a tax office's number that name its state.
inline std::string_view landnummer(std::string_view finanzamt) { return finanzamt.substr(0, 2); }

/// The host's name of the state, empty for an unknown one. Nothing, and an error in the log, without the service.
std::optional<std::string> getBundesland(const iface::IDefinitionsdatenService* definitionsdaten, int landnr);

/// Makes the state of the recipient the recipient of the request. Unlike AnreichernEmpfaenger it changes nothing and
/// answers UnknownBundesland for a tax office that lies in no state.
int setzeEmpfaengerLand(iface::IVorgang* vorgang, const std::string& empfaenger, const std::string& empfaengerId,
                        const iface::IDefinitionsdatenService* definitionsdaten);

/// Makes the state of the first block's recipient the recipient of the request.
class AnreichernEmpfaenger final : public IProcessingStep, public Creatable<AnreichernEmpfaenger> {
 public:
  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;
};

}  // namespace tamo::oxa2
