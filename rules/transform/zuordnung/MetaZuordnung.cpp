#include "rules/transform/zuordnung/MetaZuordnung.h"

#include "rules/meta/MetaSchluessel.h"

namespace queltorules_30_0 {
namespace {

std::vector<const IIdentifier*> adressen(const std::vector<IdentifierImpl>& felder) {
  std::vector<const IIdentifier*> zeiger;
  zeiger.reserve(felder.size());
  for (const IdentifierImpl& feld : felder) zeiger.push_back(&feld);
  return zeiger;
}

}  // namespace

const Quellfelder& getQuelleinheit(const IMetaEntity& zuordnung) {
  return metaWert<Quellfelder>(zuordnung, IMetaZuordnung::KEY_Quelleinheit);
}

const Zielfelder& getZieleinheit(const IMetaEntity& zuordnung) {
  return metaWert<Zielfelder>(zuordnung, IMetaZuordnung::KEY_Zieleinheit);
}

MetaZuordnung::MetaZuordnung(std::vector<IdentifierImpl> quelle, std::vector<Vorschlag> ziel, bool benutzerEntscheidet,
                             long gruppenID)
    : quelle_(std::move(quelle)), ziel_(std::move(ziel)), entity_(&zuordnungSchluessel()) {
  Zielfelder zielfelder;
  for (const auto& [felder, wert] : ziel_) zielfelder.emplace_back(adressen(felder), wert);
  entity_.setWert(KEY_Quelleinheit, adressen(quelle_));
  entity_.setWert(KEY_Zieleinheit, std::move(zielfelder));
  entity_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
  entity_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppenID);
}

}  // namespace queltorules_30_0
