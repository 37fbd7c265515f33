#pragma once

#include <string>

#include "rules/results/ILogger.h"

namespace queltorules_30_0 {

/// Wraps another logger. When there is none, warnings and worse go to standard error.
class RiloLoggerImpl : public ILogger {
 public:
  /// The inner logger may be null and is not owned. Its levels are read once, here.
  explicit RiloLoggerImpl(ILogger* inner);

  void debug(const std::string& text) override { log(&ILogger::debug, debug_, "DEBUG::", text); }
  void info(const std::string& text) override { log(&ILogger::info, info_, "INFO::", text); }
  void trace(const std::string& text) override { log(&ILogger::trace, trace_, "TRACE::", text); }
  void warn(const std::string& text) override { log(&ILogger::warn, warn_, "WARN::", text); }
  void error(const std::string& text) override { log(&ILogger::error, error_, "ERROR::", text); }
  void fatal(const std::string& text) override { log(&ILogger::fatal, fatal_, "FATAL::", text); }

  bool isDebugEnabled() const override { return debug_; }
  bool isInfoEnabled() const override { return info_; }
  bool isTraceEnabled() const override { return trace_; }
  bool isWarnEnabled() const override { return warn_; }
  bool isErrorEnabled() const override { return error_; }
  bool isFatalEnabled() const override { return fatal_; }

 private:
  using Ausgabe = void (ILogger::*)(const std::string&);
  void log(Ausgabe ausgabe, bool aktiv, const char* praefix, const std::string& text);

  bool debug_ = false;
  bool info_ = false;
  bool trace_ = false;
  bool warn_ = true;
  bool error_ = true;
  bool fatal_ = true;
  ILogger* inner_;
};

}  // namespace queltorules_30_0
