#pragma once

#include <string>
#include <string_view>

#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"

namespace queltorules_30_0 {

/// The message texts of formal findings, their placeholders still unfilled. Id 0 has the empty text; an id, or a pair
/// of key and id, without a text is a std::runtime_error.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
 public:
  virtual std::string getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const;
  virtual std::string getFormalFehlertext(int fehlerId) const;
};

}  // namespace queltorules_30_0
