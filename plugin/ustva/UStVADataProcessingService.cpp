#include "plugin/ustva/UStVADataProcessingService.h"

#include "comp/tamooxa2/envelope/ReadNutzdaten.h"
#include "comp/tamooxa2/print/Allocators.h"
#include "comp/tamooxa2/print/PrintUtils.h"
#include "comp/tamooxa2/results/ErgebnisDokument.h"
#include "plugin/ustva/UStVAProcessingSteps.h"
#include "plugin/ustva/UStVAVorbereitung.h"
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
  oxa2::limitResult(hostContext(), ergebnis);
  const int code = steps.process(vorgang, kontext, ergebnis);
  if (oxa2::isOk(code)) *ergebnisXml = oxa2::writeResult(hostContext(), vorgang->getVorgangsdaten(), ergebnis);
  return code;
}

int UStVADataProcessingService::print(iface::IVorgang* vorgang, iface::IDefinitionsdatenService* definitionsdaten,
                                      print2::IPrintEngine* engine) {
  rules::nichtNull(vorgang, "vorgang")->setPluginName(kLibraryName);
  vorgang->setPluginVersion(kProductVersion);

  std::string seitenbeschreibung;
  if (!oxa2::PrintUtils::getPageDescription(hostContext(), druckvorlage_, druckvorlageGroesse_, druckvorlageInfo_,
                                            seitenbeschreibung)) {
    return iface::ResultCode::GeneralError;
  }

  print2::IAllocatorRegistry* registry = rules::nichtNull(engine, "engine")->getAllocatorRegistry();
  registry->registerAllocator("AllocatorUStVAVorbereitung", new AllocatorUStVAVorbereitung);
  registry->registerAllocator("AllocatorBasicIteratorAttendant", new print2::AllocatorBasicIteratorAttendant);
  registry->registerAllocator("AllocatorPropertyPublisherAttendant", new print2::AllocatorPropertyPublisherAttendant);
  registry->registerAllocator("AllocatorBedingung_nichtFuerFABestimmt",
                              new print2::AllocatorBedingung_nichtFuerFABestimmt);
  return oxa2::PrintUtils::printNutzdaten(hostContext(), vorgang, engine, definitionsdaten, &seitenbeschreibung,
                                          validator_,
                                          /*nurErsterBlock=*/false);
}

}  // namespace tamo::ustva
