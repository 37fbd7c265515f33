#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/engine/IApplikationsBed.h"
#include "rules/results/IErgebnis.h"
#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"

namespace queltorules_30_0 {

class IMetaDatenartVZApp;
class ValidierungsModus;

/// The entry to a rule set. Findings go to the sink; an exception means that the run could not be completed.
class IQRValidator {
 public:
  virtual ~IQRValidator() = default;

  /// Checks every value formally and runs the rules that the mode selects.
  virtual void checkAll(IDaten* daten, const Applikationsbedingungen& applikationsbedingungen, IErgebnis* ergebnis,
                        const ValidierungsModus& modus, ILogger* logger) = 0;
  /// The same for the requested fields only, in which BeliebigerIndex may stand.
  virtual void check(IDaten* daten, const IdentifierMenge& felder,
                     const Applikationsbedingungen& applikationsbedingungen, IErgebnis* ergebnis,
                     const ValidierungsModus& modus, ILogger* logger) = 0;
  /// Owned by the rule set.
  virtual IMetaDatenartVZApp* getMeta() = 0;
  /// A property of the rule set or of its data kind.
  virtual boost::any getWert(const std::string& schluessel) const = 0;
};

}  // namespace queltorules_30_0
