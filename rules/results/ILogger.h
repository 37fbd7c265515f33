#pragma once

#include <string>

namespace queltorules_30_0 {

/// Where the runtime logs. The tests are cheap and asked before a costly line is built; a text may span lines.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void debug(const std::string& text) = 0;
  virtual void info(const std::string& text) = 0;
  virtual void trace(const std::string& text) = 0;
  virtual void warn(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
  virtual void fatal(const std::string& text) = 0;

  virtual bool isDebugEnabled() const = 0;
  virtual bool isInfoEnabled() const = 0;
  virtual bool isTraceEnabled() const = 0;
  virtual bool isWarnEnabled() const = 0;
  virtual bool isErrorEnabled() const = 0;
  virtual bool isFatalEnabled() const = 0;
};

}  // namespace queltorules_30_0
