/*
 * A logger for callers that must pass one but want no output: texts are dropped and the levels
 * report false.
 */
#pragma once

#include <string>

#include "rules/results/ILogger.h"

namespace queltorules_30_0 {

/// Logs nothing.
class LoggerImpl : public ILogger {
 public:
  void debug(const std::string&) override {}
  void info(const std::string&) override {}
  void trace(const std::string&) override {}
  void warn(const std::string&) override {}
  void error(const std::string&) override {}
  void fatal(const std::string&) override {}

  // Because the levels are all off, callers that ask first also save the work of building their
  // text.
  bool isDebugEnabled() const override { return false; }
  bool isInfoEnabled() const override { return false; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return false; }
  bool isErrorEnabled() const override { return false; }
  bool isFatalEnabled() const override { return false; }
};

}  // namespace queltorules_30_0
