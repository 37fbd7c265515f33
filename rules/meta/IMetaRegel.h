#pragma once

#include "rules/meta/IMetaEntity.h"

namespace queltorules_30_0 {

/// The description of one plausibility rule.
class IMetaRegel : public IMetaEntity {
 public:
  // std::string
  static constexpr const char* KEY_Name = "Name";
  static constexpr const char* KEY_PfadName = "PfadName";
  static constexpr const char* KEY_Fehlercode = "Fehlercode";
  static constexpr const char* KEY_Fehlertext = "Fehlertext";
  static constexpr const char* KEY_Regelart = "Regelart";
  // std::map<std::string, const std::vector<const IMetaFeld*>> with one entry, under the empty text
  static constexpr const char* KEY_RefFelder = "RefFelder";
  // const IMetaFeld*, which may be null
  static constexpr const char* KEY_Fehlerfeld = "Fehlerfeld";
  // std::set<const IIdentifier*>, owned by the rule
  static constexpr const char* KEY_ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";
  // part of the vocabulary, but no rule accepts it
  static constexpr const char* KEY_Vordruck = "Vordruck";

  virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
};

}  // namespace queltorules_30_0
