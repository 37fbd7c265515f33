/*
 * Answers short questions about the fields and the period of a data kind. The limits of a field
 * are read through getFeldInfo, which turns an unknown name into an exception, while istZahlFeld
 * searches for itself so that an unknown name is simply not a number.
 */
#include "rules/engine/MetaAbfragen.h"

#include <stdexcept>

#include "rules/formats/IFormatDefinition.h"
#include "rules/meta/IMetaFeld.h"

namespace queltorules_30_0 {

// The result refers to the meta data's own entry and must not be used longer than that exists.
const FeldInfo& getFeldInfo(const IMetaDataValidierung& meta, std::string_view name) {
  if (const FeldInfo* info = meta.findeFeld(name)) return *info;
  throw std::invalid_argument("Feld <" + std::string(name) + "> in Regelmenge nicht definiert");
}

IdentifierImpl mitEindeutigemNamen(const IMetaDataValidierung& meta, const IIdentifier& feld) {
  return {meta.getUniqueName(feld.getName()), feld.getIndizes(), feld.getUntersachbereich()};
}

std::size_t getAnzahlIndexebenen(const IMetaDataValidierung& meta, std::string_view name) {
  return getFeldInfo(meta, name).maxIndices.size();
}

long getMaxInstanzen(const IMetaDataValidierung& meta, std::string_view name, std::size_t ebene) {
  return getFeldInfo(meta, name).maxIndices.at(ebene);
}

// The leading "/" tells a path from a unique name, and only the path takes the lookup that throws.
int getUsbPositionFuerPfad(const IMetaDataValidierung& meta, std::string_view name) {
  return name.starts_with('/') ? getFeldInfo(meta, name).maxUsb : meta.getUsbPosition(name);
}

bool istZahlFeld(const IMetaDataValidierung& meta, std::string_view name) {
  const FeldInfo* info = meta.findeFeld(name);
  return info && info->format && info->format->getFormatTyp() == FormatTyp::Zahl;
}

bool istNutzdatenFeld(const IMetaDataValidierung& meta, std::string_view name) {
  return metaWert<bool>(*getFeldInfo(meta, name).feld, IMetaFeld::KEY_NutzdatenFeld);
}

bool hatUsbIndexFelder(const IMetaDataValidierung& meta) { return !meta.getUsbIndexFelderNamen().empty(); }

// Only the value that applies is read, since the other may not exist for this data kind.
const std::string& getZeitraumText(const IMetaDataValidierung& meta) {
  return meta.istVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

}  // namespace queltorules_30_0
