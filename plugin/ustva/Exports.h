#pragma once

#include <list>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/Export.h"
#include "host/api/IPluginRegistry.h"
#include "host/api/IProcessingInfoService.h"
#include "host/api/IQueltoDataProcessingService.h"
#include "host/api/ISchemaResolverService.h"
#include "host/api/ISelectListService.h"

// All that the library exports, as host/api/PluginExports.h describes it. Exports.map lists the same names.
extern "C" {

TAMO_EXPORT bool tamo_plugin2_initialize(tamo::iface::IPluginRegistry* registry);
TAMO_EXPORT void tamo_plugin_get_types(std::list<int>* types);

TAMO_EXPORT tamo::iface::IQueltoDataProcessingService* tamo_plugin_get_dataprocessing_service_ustva(
    tamo::iface::IHostContext* context);
TAMO_EXPORT tamo::iface::IProcessingInfoService* tamo_plugin_get_processinginformation_service_ustva(
    tamo::iface::IHostContext* context);
TAMO_EXPORT tamo::iface::ISchemaResolverService* tamo_plugin_get_schema_resolver_service_ustva(
    tamo::iface::IHostContext* context);
TAMO_EXPORT tamo::iface::ISelectListService* tamo_plugin_get_selectlistservice_ustva(
    tamo::iface::IHostContext* context);

}  // extern "C"
