#include "comp/tamooxa2/logging/Log.h"

#include "host/api/HostFactory.h"

namespace tamo::oxa2 {

iface::IPluginLogger* getLogger() {
  static iface::IPluginLogger* const logger = [] {
    const auto factory =
        reinterpret_cast<iface::LoggerFactory>(iface::getFactoryFuncById(iface::HostFactoryId::Logger));
    return factory ? factory("tamo.plugin2") : nullptr;
  }();
  return logger;
}

TraceScope::~TraceScope() {
  try {
    logTo(getLogger(), level_, "}} Ausstieg >>", name_, "<<");
  } catch (...) {
    // A lost trace line is better than the end of the host's process.
  }
}

}  // namespace tamo::oxa2
