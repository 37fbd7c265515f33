#pragma once

#include <string>

#include "comp/tamooxa2/logging/Log.h"
#include "rules/results/ILogger.h"

namespace tamo::oxa2 {

/// Lets the rules runtime write into the host's log.
class OxaLoggerAdapter final : public rules::ILogger {
 public:
  void debug(const std::string& text) override { logDebug(kPrefix, text); }
  /// Written at the debug level, although isInfoEnabled asks for the info level.
  void info(const std::string& text) override { logDebug(kPrefix, text); }
  void trace(const std::string& text) override { logTrace(kPrefix, text); }
  void warn(const std::string& text) override { logWarn(kPrefix, text); }
  void error(const std::string& text) override { logError(kPrefix, text); }
  void fatal(const std::string& text) override { logError(kPrefix, text); }

  bool isDebugEnabled() const override { return isLogEnabled(iface::LogLevel::Debug); }
  bool isInfoEnabled() const override { return isLogEnabled(iface::LogLevel::Info); }
  bool isTraceEnabled() const override { return isLogEnabled(iface::LogLevel::Trace); }
  bool isWarnEnabled() const override { return isLogEnabled(iface::LogLevel::Warn); }
  bool isErrorEnabled() const override { return isLogEnabled(iface::LogLevel::Error); }
  bool isFatalEnabled() const override { return isLogEnabled(iface::LogLevel::Error); }

 private:
  static constexpr const char* kPrefix = "OXA  ";
};

}  // namespace tamo::oxa2
