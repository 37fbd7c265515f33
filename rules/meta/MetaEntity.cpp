/*
 * Keeps values by key and admits only keys from a set that the creator supplies and must keep
 * alive. Writing checks the key first. Reading looks in the store first and checks the key only on
 * a miss, so an allowed key without a value yields an empty boost::any and an unknown one an
 * exception.
 */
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
  if (const auto* wert = findeWert(key)) return *wert;
  pruefeSchluessel(key);
  static const boost::any kLeer;
  return kLeer;
}

const boost::any* MetaEntity::findeWert(const std::string& key) const {
  const auto eintrag = werte_.find(key);
  return eintrag == werte_.end() ? nullptr : &eintrag->second;
}

void MetaEntity::setWert(const std::string& key, boost::any wert) {
  pruefeSchluessel(key);
  werte_.insert_or_assign(key, std::move(wert));
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
  // The exception carries a plain pointer to this store, so a handler must not use it once the
  // store is gone.
  if (!erlaubteSchluessel_->contains(key)) throw SchluesselNichtDefiniertException(key, this);
}

void MetaEntity::fuelleSchluesselMenge(MetaSchluesselMenge* menge, const char* const* texte) {
  for (; texte && *texte; ++texte) menge->emplace(*texte);
}

void pruefeHoechstensEinenParameter(const MetaParameter& params) {
  if (params.size() <= 1) return;
  throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
}

// The base is initialized before the members, so the message is complete before schluessel is
// moved from.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string schluessel, const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(std::move(schluessel)),
      entity_(entity) {}

}  // namespace queltorules_30_0
