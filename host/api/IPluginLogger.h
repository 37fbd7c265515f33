#pragma once

#include <string>

namespace tamo::plugin2::iface {

enum LogLevel : int {
  Trace = 0,
  Debug = 1,
  Info = 2,
  Warn = 3,
  Error = 4,
};

/// The host's log. It belongs to the host and outlives the plugin. Texts are ISO-8859-15.
class IPluginLogger {
 public:
  virtual ~IPluginLogger() = default;

  virtual void log(const std::string& text, int level) = 0;
  /// Cheap; asked before each line is built.
  virtual bool isEnabled(int level) const = 0;
};

}  // namespace tamo::plugin2::iface
