#pragma once

#include <map>
#include <string>

#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

class RuntimeController;
class ValidierungsModus;

/// The fields of a partial run by unique name. BeliebigerIndex stands wherever the requests for a field differ.
using RelevanteFelder = std::map<std::string, IdentifierImpl>;

/// The rule bodies of a data kind. The controller is always a MainValidatorController and dies with the call.
class IValidatorIntern {
 public:
  virtual ~IValidatorIntern() = default;

  /// Called once before checkAll, and not before check.
  virtual void init(RuntimeController& controller) = 0;
  /// Runs every rule of the mode's Regelart.
  virtual void checkAll(RuntimeController& controller, const ValidierungsModus& modus) = 0;
  /// Runs those of them that concern the fields.
  virtual void check(RuntimeController& controller, const ValidierungsModus& modus,
                     const RelevanteFelder& relevanteFelder) = 0;
};

}  // namespace queltorules_30_0
