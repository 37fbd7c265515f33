#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/meta/IMetaFeld.h"
#include "rules/transform/Konvertierungsart.h"

namespace queltorules_30_0 {

/// Converts the values of one type of source field for a target field. It keeps no state.
class WertTransformation {
 public:
  using Arten = std::set<Konvertierungsart>;

  virtual ~WertTransformation() = default;

  /// std::runtime_error for a kind that the source's type does not accept; a constant is accepted by all.
  std::string anwenden(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                       const IMetaFeld& ziel) const;

  virtual std::string transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
  virtual const Arten& getKonvertierungsarten() const { return arten_; }

 protected:
  explicit WertTransformation(Arten arten) : arten_(std::move(arten)) {}

  static const std::string& feldtyp(const IMetaFeld& feld) {
    return metaWert<std::string>(feld, IMetaFeld::KEY_Feldtyp);
  }

 private:
  Arten arten_;
};

/// The one transformation for source fields of that type; std::runtime_error for an unknown type.
const WertTransformation& getFeldtypWertTransformation(std::string_view feldtyp);

}  // namespace queltorules_30_0
