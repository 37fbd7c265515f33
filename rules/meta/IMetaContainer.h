#pragma once

#include "rules/meta/IMetaEntity.h"

namespace queltorules_30_0 {

/// An element that groups fields, rules and further containers.
class IMetaContainer : public IMetaEntity {
 public:
  // std::string
  static constexpr const char* KEY_Name = "Name";
  static constexpr const char* KEY_PfadName = "PfadName";
  // std::vector of const IMetaContainer*, const IMetaRegel* and const IMetaFeld*
  static constexpr const char* KEY_ContainerListe = "ContainerListe";
  static constexpr const char* KEY_RegelListe = "RegelListe";
  static constexpr const char* KEY_FelderListe = "FelderListe";
  // long, or empty
  static constexpr const char* KEY_MaxIndex = "MaxIndex";
  static constexpr const char* KEY_MaxUSB = "MaxUSB";
  // const IMetaFeld*, which may be null
  static constexpr const char* KEY_USBIndexFeld = "USBIndexFeld";
  // const std::vector<const IMetaFeld*>*
  static constexpr const char* KEY_IndexFields = "IndexFields";
};

}  // namespace queltorules_30_0
