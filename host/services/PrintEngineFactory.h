#pragma once

#include <memory>

#include "host/api/Export.h"
#include "host/api/print/IPrintEngine.h"

namespace tamo::host {

/// A new engine, never null. The first call loads libtamoprint.so from beside this library, for good. Once a plugin
/// has printed with the engine, that must be destroyed before the plugin is unloaded. Throws HostError.
TAMO_EXPORT std::unique_ptr<print2::IPrintEngine> createPrintEngine();

}  // namespace tamo::host
