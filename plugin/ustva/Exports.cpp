#include "plugin/ustva/Exports.h"

#include <memory>

#include "comp/tamooxa2/services/PluginInformation.h"
#include "comp/tamooxa2/services/ProcessingInfoService.h"
#include "comp/tamooxa2/services/SelectListService.h"
#include "plugin/ustva/EmbeddedFiles.h"
#include "plugin/ustva/Plugin.h"
#include "plugin/ustva/SchemaResolverService.h"
#include "plugin/ustva/UStVADataProcessingService.h"
#include "rules/values/NichtNull.h"
#include "util/Conversion.h"
#include "util/TamoVersion.h"

using namespace tamo;

bool tamo_plugin2_initialize(iface::IPluginRegistry* registry) {
  using Type = iface::PluginServiceType;
  rules::nichtNull(registry, "registry");
  registry->setVersionInfo(ustva::kProductVersion, ustva::kFileVersion, util::getMinimumHostVersion());

  iface::PluginInformation information = oxa2::getPluginInformation(ustva::getValidator());
  const auto offer = [&](Type type, const char* factory) {
    registry->registerService(type, factory, ustva::kPluginName, information);
  };
  offer(Type::SelectList, "tamo_plugin_get_selectlistservice_ustva");
  offer(Type::ProcessingInformation, "tamo_plugin_get_processinginformation_service_ustva");
  offer(Type::SchemaResolver, "tamo_plugin_get_schema_resolver_service_ustva");
  information[oxa2::kDruckvorlageInformation] =
      oxa2::PrintUtils::getDruckvorlageInformation(ustva::getDruckvorlageInfo());
  offer(Type::DataProcessing, "tamo_plugin_get_dataprocessing_service_ustva");
  return true;
}

void tamo_plugin_get_types(std::list<int>* types) {
  rules::nichtNull(types, "types")->push_back(iface::PluginServiceType::DataProcessing);
}

iface::IQueltoDataProcessingService* tamo_plugin_get_dataprocessing_service_ustva(iface::IHostContext* context) {
  return new ustva::UStVADataProcessingService(ustva::getValidator(), ustva::kDruckvorlage.block,
                                               ustva::kDruckvorlage.blockSize, &ustva::getDruckvorlageInfo(), context);
}

iface::IProcessingInfoService* tamo_plugin_get_processinginformation_service_ustva(iface::IHostContext* context) {
  auto service = std::make_unique<oxa2::ProcessingInfoService>(context);
  service->setProperty("verfahren", "QueltoAnmeldung");
  service->setProperty("datenArt", "UStVA");
  service->setProperty("allowNonAuthenticatedTransmission", util::toString(false));
  service->setProperty("allowAuthenticatedTransmission", util::toString(true));
  service->setProperty("allowPrinting", util::toString(true));
  return service.release();
}

iface::ISchemaResolverService* tamo_plugin_get_schema_resolver_service_ustva(iface::IHostContext* context) {
  return new ustva::az2017::SchemaResolverService(context);
}

iface::ISelectListService* tamo_plugin_get_selectlistservice_ustva(iface::IHostContext* context) {
  return new oxa2::SelectListService(ustva::getValidator(), context);
}
