#include "rules/meta/MetaEntity.h"

#include <utility>

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

MetaEntity::MetaEntity(const MetaSchluesselMenge* erlaubteSchluessel)
    : erlaubteSchluessel_(nichtNull(erlaubteSchluessel, "erlaubteSchluessel")) {}

const std::string& MetaEntity::getName() const {
  static const std::string kName = "MetaEntity";
  return kName;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
  if (const auto eintrag = werte_.find(key); eintrag != werte_.end()) return eintrag->second;
  pruefeSchluessel(key);
  static const boost::any kLeer;
  return kLeer;
}

void MetaEntity::setWert(const std::string& key, boost::any wert) {
  pruefeSchluessel(key);
  werte_.insert_or_assign(key, std::move(wert));
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
  if (!erlaubteSchluessel_->contains(key)) throw SchluesselNichtDefiniertException(key, this);
}

void MetaEntity::fuelleSchluesselMenge(MetaSchluesselMenge* menge, const char* const* texte) {
  for (; texte && *texte; ++texte) menge->emplace(*texte);
}

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string schluessel, const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(std::move(schluessel)),
      entity_(entity) {}

}  // namespace queltorules_30_0
