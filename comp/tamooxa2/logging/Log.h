#pragma once

#include <locale>
#include <sstream>
#include <string_view>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IPluginLogger.h"

namespace tamo::oxa2 {

/// The host's logger, or null. The host is asked only once.
iface::IPluginLogger* getLogger();

inline bool isLogEnabled(int level) {
  const iface::IPluginLogger* logger = getLogger();
  return logger && logger->isEnabled(level);
}

/// Streams the parts into one line, whatever the process locale. Nothing is formatted unless there is a logger that
/// wants the level, so pass the parts one by one rather than joined.
template <typename... Parts>
void logTo(iface::IPluginLogger* logger, int level, const Parts&... parts) {
  if (!logger || !logger->isEnabled(level)) return;
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line.exceptions(std::ios::badbit);
  (line << ... << parts);
  logger->log(line.str(), level);
}

/// Level 0.
template <typename... Parts>
void logTrace(const Parts&... parts) {
  logTo(getLogger(), iface::LogLevel::Trace, parts...);
}

/// Level 1.
template <typename... Parts>
void logDebug(const Parts&... parts) {
  logTo(getLogger(), iface::LogLevel::Debug, parts...);
}

/// Level 2.
template <typename... Parts>
void logInfo(const Parts&... parts) {
  logTo(getLogger(), iface::LogLevel::Info, parts...);
}

/// Level 3.
template <typename... Parts>
void logWarn(const Parts&... parts) {
  logTo(getLogger(), iface::LogLevel::Warn, parts...);
}

/// Level 4.
template <typename... Parts>
void logError(const Parts&... parts) {
  logTo(getLogger(), iface::LogLevel::Error, parts...);
}

/// Logs the entry into a function now, and the exit from it, by return or exception, when it goes out of scope.
class TraceScope {
 public:
  /// The name must outlive the scope; the extra parts follow it in the entry line.
  template <typename... Extra>
  TraceScope(int level, std::string_view name, const Extra&... extra) : level_(level), name_(name) {
    logTo(getLogger(), level_, "{{ Einstieg >>", name_, "<< ", extra...);
  }
  ~TraceScope();

  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  int level_;
  std::string_view name_;
};

}  // namespace tamo::oxa2
