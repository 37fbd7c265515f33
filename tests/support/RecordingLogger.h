/*
 * Collects what the code under test logs into one list, in call order and across levels, so that a
 * test can compare the whole output at once. The enabled flags only answer the queries and filter
 * nothing: a message sent to a switched-off level is still recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/results/ILogger.h"

namespace queltorules_30_0 {

/// Keeps every line as "level: text". All levels are enabled until a test switches them off.
struct RecordingLogger : ILogger {
  void debug(const std::string& text) override { lines.push_back("debug: " + text); }
  void info(const std::string& text) override { lines.push_back("info: " + text); }
  void trace(const std::string& text) override { lines.push_back("trace: " + text); }
  void warn(const std::string& text) override { lines.push_back("warn: " + text); }
  void error(const std::string& text) override { lines.push_back("error: " + text); }
  void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

  bool isDebugEnabled() const override { return debugEnabled; }
  bool isInfoEnabled() const override { return infoEnabled; }
  bool isTraceEnabled() const override { return traceEnabled; }
  bool isWarnEnabled() const override { return warnEnabled; }
  bool isErrorEnabled() const override { return errorEnabled; }
  bool isFatalEnabled() const override { return fatalEnabled; }

  // A test sets one of these to false to see whether the code asks before it logs.
  bool debugEnabled = true;
  bool infoEnabled = true;
  bool traceEnabled = true;
  bool warnEnabled = true;
  bool errorEnabled = true;
  bool fatalEnabled = true;
  std::vector<std::string> lines;
};

}  // namespace queltorules_30_0
