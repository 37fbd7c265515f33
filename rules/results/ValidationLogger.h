#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"

namespace queltorules_30_0 {

/// The start of a timing. The default value stands for no point in time.
using Zeitpunkt = std::chrono::steady_clock::time_point;

/// The caller's logger during a validation run, with the rule trace and the timings on top. Those are written only
/// when the trace level is enabled, whichever level they go out at. A copy wraps the same logger.
class ValidationLogger {
 public:
  /// The logger is not owned; std::invalid_argument for null.
  explicit ValidationLogger(ILogger* logger);
  virtual ~ValidationLogger() = default;

  ILogger* getLogger() const { return logger_; }

  virtual void logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const;
  virtual void logRegelFeuert(std::string_view regel, const IIdentifier& feld, const IDaten& daten) const;
  virtual void logRegelWirdGeprueft(std::string_view regel) const;

  virtual void info(const std::string& text) const { logger_->info(text); }
  virtual void trace(const std::string& text) const { logger_->trace(text); }
  virtual void debug(const std::string& text) const { logger_->debug(text); }
  virtual void error(const std::string& text) const { logger_->error(text); }
  virtual void fatal(const std::string& text) const { logger_->fatal(text); }
  virtual void warn(const std::string& text) const { logger_->warn(text); }

  virtual bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
  virtual bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
  virtual bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
  virtual bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
  virtual bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
  virtual bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

  /// Reads the clock only when the trace level is enabled.
  virtual Zeitpunkt startZeitmessung() const;
  virtual void logDauer(std::string_view text, Zeitpunkt start) const;
  /// Shows the count unless it is 1.
  virtual void logDauer(std::string_view text, int anzahl, Zeitpunkt start) const;

 private:
  ILogger* logger_;
};

}  // namespace queltorules_30_0
