#pragma once

#include "rules/meta/IMetaEntity.h"

namespace queltorules_30_0 {

/// A proposal to take source values over into target fields.
class IMetaZuordnung : public IMetaEntity {
 public:
  // std::vector<const IIdentifier*>
  static constexpr const char* KEY_Quelleinheit = "Quelleinheit";
  // std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>
  static constexpr const char* KEY_Zieleinheit = "Zieleinheit";
  // bool
  static constexpr const char* KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
  // long
  static constexpr const char* KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";
};

}  // namespace queltorules_30_0
