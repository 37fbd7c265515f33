#include "rules/formats/errors/RiloFehlerLookup.h"

#include "rules/formats/errors/FormaleFehlerSchluessel.h"

namespace queltorules_30_0 {

std::string RiloFehlerLookup::getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const {
  if (errorKey == FormaleFehlerSchluessel::kUngueltigeBundessteuernummer) {
    return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
  }
  return DefaultFehlerLookup::getVordefiniertFehlertext(errorKey, fehlerId);
}

std::string RiloFehlerLookup::getFormalFehlertext(int fehlerId) const {
  switch (fehlerId) {
    case ZahlVorzeichen:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
    case ZahlVorzeichenNegativ:
    case ZahlMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen "
             "enthalten.";
    case ZahlNull:
      return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
    case ZahlNullNegativ:
      return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
    case ZahlZuKlein:
    case BetragZuKlein:
    case CentZuKlein:
      return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
    case ZahlZuGross:
    case BetragZuGross:
    case CentZuGross:
      return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
    case BetragFormat:
    case BetragFormatNegativ:
      return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
    case BetragVorzeichen:
    case CentVorzeichen:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
    case BetragVorzeichenNegativ:
    case BetragMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein "
             "Vorzeichen enthalten.";
    case CentVorzeichenNegativ:
    case CentMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge "
             "dürfen kein Vorzeichen enthalten.";
    case WederJaNochNein:
      return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für "
             "Nein) sein.";
    case NichtJa:
      return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
    default:
      return DefaultFehlerLookup::getFormalFehlertext(fehlerId);
  }
}

}  // namespace queltorules_30_0
