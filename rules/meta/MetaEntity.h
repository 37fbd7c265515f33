#pragma once

#include <stdexcept>
#include <string>

#include "rules/meta/IMetaEntity.h"
#include "rules/values/TextMap.h"

namespace queltorules_30_0 {

/// The store of values by key that every meta object embeds. A value keeps its address until its key is set again.
class MetaEntity final : public IMetaEntity {
 public:
  /// The set is not owned; std::invalid_argument for null.
  explicit MetaEntity(const MetaSchluesselMenge* erlaubteSchluessel);

  const MetaSchluesselMenge& getSchluessel() const override { return *erlaubteSchluessel_; }
  const std::string& getName() const override;
  const boost::any& getWert(const std::string& key) const override;

  /// Null when nothing is stored under the key, allowed or not.
  const boost::any* findeWert(const std::string& key) const;

  /// This and pruefeSchluessel throw SchluesselNichtDefiniertException for a key that is not allowed.
  void setWert(const std::string& key, boost::any wert);
  void pruefeSchluessel(const std::string& key) const;

  /// Inserts the texts up to the first null entry.
  static void fuelleSchluesselMenge(MetaSchluesselMenge* menge, const char* const* texte);

 private:
  const MetaSchluesselMenge* erlaubteSchluessel_;
  TextMap<boost::any> werte_;
};

/// For keys with one optional parameter: std::runtime_error when there are more.
void pruefeHoechstensEinenParameter(const MetaParameter& params);

class SchluesselNichtDefiniertException : public std::runtime_error {
 public:
  SchluesselNichtDefiniertException(std::string schluessel, const MetaEntity* entity);

  const std::string& getSchluessel() const { return schluessel_; }
  /// The store that refused the key; not owned.
  const MetaEntity* getEntity() const { return entity_; }

 private:
  std::string schluessel_;
  const MetaEntity* entity_;
};

}  // namespace queltorules_30_0
