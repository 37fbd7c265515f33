#pragma once

#include <string>

#include "host/api/IPluginLogger.h"

namespace tamo::plugin2::iface {

/// One payload block as the plugin has read it.
class INutzdatenblock {
 public:
  virtual ~INutzdatenblock() = default;

  virtual const std::string& getNutzdatenTicket() const = 0;
};

/// All payload blocks of a request. The host keeps the list between the calls, and deletes it before it unloads the
/// plugin.
class INutzdaten {
 public:
  virtual ~INutzdaten() = default;

  /// Logs the fields without their values; the logger is borrowed and may be null.
  virtual void dump(IPluginLogger* logger) const = 0;
};

}  // namespace tamo::plugin2::iface
