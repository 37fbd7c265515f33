#pragma once

#include <string>
#include <string_view>

#include "rules/transform/WertTransformation.h"

namespace queltorules_30_0 {

inline bool istZahlTyp(std::string_view feldtyp) {
  return feldtyp == "Zahl" || feldtyp == "GeldBetragOhneCent" || feldtyp == "GeldBetragMitCent";
}

/// Rounds and negates, and writes the number with the target's decimals and separator.
class WertTransformationZahl final : public WertTransformation {
 public:
  WertTransformationZahl();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

}  // namespace queltorules_30_0
