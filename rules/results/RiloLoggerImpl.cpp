/*
 * Passes texts to the inner logger or, without one, prints those of the enabled levels to standard
 * error.
 */
#include "rules/results/RiloLoggerImpl.h"

#include <iostream>

namespace queltorules_30_0 {

RiloLoggerImpl::RiloLoggerImpl(ILogger* inner) : inner_(inner) {
  if (!inner) return;
  debug_ = inner->isDebugEnabled();
  info_ = inner->isInfoEnabled();
  trace_ = inner->isTraceEnabled();
  warn_ = inner->isWarnEnabled();
  error_ = inner->isErrorEnabled();
  fatal_ = inner->isFatalEnabled();
}

void RiloLoggerImpl::log(Ausgabe ausgabe, bool aktiv, const char* praefix, const std::string& text) {
  // The inner logger gets the text even if aktiv is false, and filters for itself.
  if (inner_) {
    (inner_->*ausgabe)(text);
  } else if (aktiv) {
    std::cerr << praefix << text << std::endl;
  }
}

}  // namespace queltorules_30_0
