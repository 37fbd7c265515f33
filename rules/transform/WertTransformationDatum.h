#pragma once

#include <string>
#include <utility>

#include "rules/transform/WertTransformation.h"

namespace queltorules_30_0 {

/// Brings a date into the target's format, and can move it into the next year.
class WertTransformationDatum : public WertTransformation {
 public:
  WertTransformationDatum();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;

 protected:
  explicit WertTransformationDatum(Arten arten) : WertTransformation(std::move(arten)) {}
};

/// Brings both dates of a range into the target's format.
class WertTransformationDatumBereich final : public WertTransformationDatum {
 public:
  WertTransformationDatumBereich();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

}  // namespace queltorules_30_0
