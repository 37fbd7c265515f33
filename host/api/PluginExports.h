#pragma once

#include <list>

#include "host/api/IHostContext.h"
#include "host/api/IPluginRegistry.h"

namespace tamo::plugin2::iface {

// What a plugin library exports with C linkage.

/// Registers the plugin's services with the borrowed registry. It may be called again.
using InitializeFunc = bool (*)(IPluginRegistry* registry);
inline constexpr const char* kInitializeExport = "tamo_plugin2_initialize";

/// Appends the plugin's PluginServiceType to the borrowed list.
using GetTypesFunc = void (*)(std::list<int>* types);
inline constexpr const char* kGetTypesExport = "tamo_plugin_get_types";

/// Found under the name that the plugin has registered. The service takes the context over, which may be null; the
/// caller owns the service and deletes it before the plugin is unloaded.
template <typename Service>
using ServiceFactory = Service* (*)(IHostContext* context);

}  // namespace tamo::plugin2::iface
