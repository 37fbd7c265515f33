#pragma once

#include <functional>
#include <string>

#include "host/api/Export.h"
#include "host/api/IPluginLogger.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// The one logger of the process. It is silent while no LogScope exists.
TAMO_EXPORT iface::IPluginLogger& getLogger();

/// Receives the log lines from a level upwards for as long as it lives. Scopes nest; the innermost counts.
class TAMO_EXPORT LogScope {
 public:
  using Sink = std::function<void(const std::string& text, int level)>;

  LogScope(int lowestLevel, Sink sink);
  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;
  ~LogScope();

 private:
  friend class Logger;

  int lowestLevel_;
  Sink sink_;
  const LogScope* outer_;
};

}  // namespace tamo::host
