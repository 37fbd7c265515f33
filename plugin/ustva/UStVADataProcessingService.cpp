#include "plugin/ustva/UStVADataProcessingService.h"

#include "comp/tamooxa2/envelope/ReadNutzdaten.h"
#include "comp/tamooxa2/results/ErgebnisDokument.h"
#include "plugin/ustva/UStVAProcessingSteps.h"
#include "rules/values/NichtNull.h"

namespace tamo::ustva {

int UStVADataProcessingService::readNutzdaten(iface::IVorgang* vorgang, void* /*zusatz*/) {
  return oxa2::readNutzdaten(hostContext(), vorgang, {}, nullptr);
}

int UStVADataProcessingService::process(iface::IVorgang* vorgang, iface::IDefinitionsdatenService* definitionsdaten,
                                        void* zusatz, std::string* ergebnisXml) {
  rules::nichtNull(vorgang, "vorgang");
  rules::nichtNull(ergebnisXml, "ergebnisXml");

  UStVAProcessingSteps steps(validator_);
  const oxa2::ProcessingContext kontext(hostContext(), definitionsdaten, zusatz);
  oxa2::VerarbeitungsErgebnis ergebnis = oxa2::readResult(*ergebnisXml);
  const int code = steps.process(vorgang, kontext, ergebnis);
  if (oxa2::isOk(code)) *ergebnisXml = oxa2::writeResult(hostContext(), vorgang->getVorgangsdaten(), ergebnis);
  return code;
}

int UStVADataProcessingService::print(iface::IVorgang* /*vorgang*/,
                                      iface::IDefinitionsdatenService* /*definitionsdaten*/,
                                      print2::IPrintEngine* /*engine*/) {
  return iface::ResultCode::NotSupported;
}

}  // namespace tamo::ustva
