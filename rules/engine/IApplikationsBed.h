#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"
#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// A condition that only the calling application can decide. A rule asks for it by name.
class IApplikationsBed {
 public:
  /// The requested fields are those of a partial run, else none. The erroneous ones failed the formal check and are
  /// named as in the data. No argument outlives the call.
  virtual bool evaluate(IDaten* daten, const IIdentifier& feld, const IdentifierMenge& angefragteFelder,
                        const std::vector<const IIdentifier*>& fehlerhafteFelder, ILogger* logger) = 0;
  virtual ~IApplikationsBed() = default;
};

/// Conditions by name; not owned.
using Applikationsbedingungen = std::map<std::string, IApplikationsBed*>;

}  // namespace queltorules_30_0
