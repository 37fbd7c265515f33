#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/api/IHostContext.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// What one service of the plugin sees of the host.
struct HostContext : iface::IHostContext {
  using Settings = std::map<std::string, std::string>;
  using Progress = std::function<void(int phase, unsigned current, unsigned total)>;

  Settings settings;  ///< by the keys in iface::setting; numbers in decimal
  Progress progress;  ///< may be empty
};

}  // namespace tamo::host
