#include "rules/transform/WertTransformationText.h"

namespace queltorules_30_0 {
namespace {

using enum Konvertierungsart;

/// The target's word under the key when the value is the source's, else null.
const std::string* entsprechung(const std::string& wert, const char* key, const IMetaFeld& quelle,
                                const IMetaFeld& ziel) {
  return wert == metaWert<std::string>(quelle, key) ? &metaWert<std::string>(ziel, key) : nullptr;
}

}  // namespace

std::string kuerzeFuerFeld(const std::string& wert, const IMetaFeld& feld) {
  const int maxLaenge = metaWert<int>(feld, IMetaFeld::KEY_MaxLaenge);
  return maxLaenge < 0 ? wert : wert.substr(0, maxLaenge);
}

WertTransformationString::WertTransformationString() : WertTransformation({None, KonstanteZuordnung, Truncate}) {}

std::string WertTransformationString::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                    const IMetaFeld&, const IMetaFeld& ziel) const {
  return info.getKonvertierungsart() == Truncate ? kuerzeFuerFeld(wert, ziel) : wert;
}

WertTransformationVordefiniert::WertTransformationVordefiniert() : WertTransformation({None, KonstanteZuordnung}) {}

std::string WertTransformationVordefiniert::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                          const IMetaFeld&, const IMetaFeld&) const {
  return wert;
}

WertTransformationJa::WertTransformationJa() : WertTransformation({None, KonstanteZuordnung}) {}

std::string WertTransformationJa::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  if (feldtyp(ziel) != "Ja" && feldtyp(ziel) != "JaNein") return wert;
  const auto* wahr = entsprechung(wert, IMetaFeld::KEY_WertWahr, quelle, ziel);
  return wahr ? *wahr : wert;
}

WertTransformationJaNein::WertTransformationJaNein() : WertTransformation({None, KonstanteZuordnung}) {}

std::string WertTransformationJaNein::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  if (feldtyp(ziel) != "JaNein") return wert;
  for (const char* key : {IMetaFeld::KEY_WertWahr, IMetaFeld::KEY_WertFalsch}) {
    if (const auto* wort = entsprechung(wert, key, quelle, ziel)) return *wort;
  }
  return wert;
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : WertTransformation({None, KonstanteZuordnung, WerteZuordnung}) {}

std::string WertTransformationEnumeration::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                         const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  if (info.getKonvertierungsart() != WerteZuordnung) return wert;
  if (feldtyp(ziel) != "String" && feldtyp(ziel) != "Enumeration") return wert;
  const auto tabelle =
      boost::any_cast<WertZuordnung>(quelle.getWertParams(IMetaFeld::KEY_WertZuordnung, {ziel.getName()}));
  const auto eintrag = tabelle.find(wert);
  return eintrag == tabelle.end() ? wert : eintrag->second;
}

}  // namespace queltorules_30_0
