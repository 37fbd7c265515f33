#pragma once

#include <string>

#include "rules/transform/WertTransformation.h"

namespace queltorules_30_0 {

/// The text cut to the maximum length of the field, if it has one.
std::string kuerzeFuerFeld(const std::string& wert, const IMetaFeld& feld);

/// Can cut a text to the length of the target.
class WertTransformationString final : public WertTransformation {
 public:
  WertTransformationString();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

/// Leaves the value as it is.
class WertTransformationVordefiniert final : public WertTransformation {
 public:
  WertTransformationVordefiniert();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

/// Gives the target's word for yes.
class WertTransformationJa final : public WertTransformation {
 public:
  WertTransformationJa();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

/// Gives the target's words for yes and no.
class WertTransformationJaNein final : public WertTransformation {
 public:
  WertTransformationJaNein();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

/// Can map a value through the source's table for the target.
class WertTransformationEnumeration final : public WertTransformation {
 public:
  WertTransformationEnumeration();
  std::string transformiere(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                            const IMetaFeld& ziel) const override;
};

}  // namespace queltorules_30_0
