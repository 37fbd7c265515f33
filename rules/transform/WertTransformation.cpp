#include "rules/transform/WertTransformation.h"

#include <algorithm>
#include <stdexcept>

#include "rules/transform/WertTransformationDatum.h"
#include "rules/transform/WertTransformationText.h"
#include "rules/transform/WertTransformationZahl.h"

namespace queltorules_30_0 {
namespace {

// clang-format off
constexpr std::string_view kVordefinierteTypen[] = {
    "BIC", "Bundesfinanzamtsnummer", "Bundessteuernummer", "DATUM_MMJJ", "DATUM_TTMMJJ", "deutscheUStIdNr", "EMail",
    "IBAN", "IDNr", "Laenderkuerzel", "Registrierungsnummer", "Steuernummer", "UStIdNr", "Verfahrenskennung"};
// clang-format on

template <typename Transformation>
const WertTransformation& instanz() {
  static const Transformation kInstanz;
  return kInstanz;
}

}  // namespace

std::string WertTransformation::anwenden(const std::string& wert, const KonvertierungsInformation& info,
                                         const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  const auto art = info.getKonvertierungsart();
  if (art == Konvertierungsart::KonstanteZuordnung) return info.getKonstante();
  if (!getKonvertierungsarten().contains(art)) {
    throw std::runtime_error("Die Konvertierungsart '" + toString(art) + "' wird für das Feld '" + quelle.getName() +
                             "' nicht unterstützt\n");
  }
  return transformiere(wert, info, quelle, ziel);
}

const WertTransformation& getFeldtypWertTransformation(std::string_view feldtyp) {
  if (feldtyp == "String" || feldtyp == "NichtAbgeschlosseneEnumeration") return instanz<WertTransformationString>();
  if (istZahlTyp(feldtyp)) return instanz<WertTransformationZahl>();
  if (feldtyp == "Datum") return instanz<WertTransformationDatum>();
  if (feldtyp == "DatumBereich") return instanz<WertTransformationDatumBereich>();
  if (feldtyp == "Ja") return instanz<WertTransformationJa>();
  if (feldtyp == "JaNein") return instanz<WertTransformationJaNein>();
  if (feldtyp == "Enumeration") return instanz<WertTransformationEnumeration>();
  if (std::ranges::count(kVordefinierteTypen, feldtyp) != 0) return instanz<WertTransformationVordefiniert>();
  throw std::runtime_error("Der Feldtyp '" + std::string(feldtyp) + "' wird nicht unterstützt.");
}

}  // namespace queltorules_30_0
