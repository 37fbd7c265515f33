#pragma once

#include <string>
#include <string_view>

#include "rules/formats/errors/DefaultFehlerLookup.h"

namespace queltorules_30_0 {

/// The wording for data kinds with the Rilo flag: it speaks of what a field contains, not of what someone entered.
class RiloFehlerLookup final : public DefaultFehlerLookup {
 public:
  std::string getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const override;
  std::string getFormalFehlertext(int fehlerId) const override;
};

}  // namespace queltorules_30_0
