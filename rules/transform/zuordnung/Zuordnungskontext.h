#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/transform/zuordnung/Feldwerte.h"

namespace queltorules_30_0 {

class IQRValidator;
struct ZuordnungsGruppe;

/// Which instances of the source go where.
struct IndexKombinationen {
  /// Fills kOffenerZielIndex.
  std::int32_t zielIndex = 1;
  /// The source instances for each alternative, which counts from 0. Empty when the group does not apply.
  std::map<int, std::vector<std::int32_t>> nachAlternative;
};

/// What the source data kind of an assignment knows about it. It keeps ownership of everything it hands out, and
/// hands out no null pointers.
class Zuordnungskontext {
 public:
  virtual ~Zuordnungskontext() = default;

  virtual IndexKombinationen getIndexKombinationen(const std::string& schluessel, const Feldwerte& quellWerte,
                                                   const Feldwerte& zielWerte) = 0;
  virtual std::vector<ZuordnungsGruppe*> getZuordnungsgruppen() = 0;
  virtual IMetaDatenartVZApp* getQuellMeta() = 0;
  virtual IQRValidator* getQuellValidator() = 0;
};

}  // namespace queltorules_30_0
