#include <optional>
#include <stdexcept>

#include "rules/formats/errors/DefaultFehlerLookup.h"
#include "rules/formats/errors/FormaleFehlerSchluessel.h"

namespace queltorules_30_0 {
namespace {

using namespace FormaleFehlerSchluessel;
using Id = IFeldtypVordefiniertFehlerIds;

struct Fehlertext {
  std::string_view errorKey;
  std::optional<int> fehlerId;
  const char* text;
};

constexpr std::optional<int> kJedeId;

constexpr const char* kUStIdNrUngueltig =
    "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig.";

constexpr Fehlertext kFehlertexte[] = {
    {kUngueltigeEmail, kJedeId, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {kUngueltigeIBAN, Id::IbanAufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
     "Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
     "einzugeben."},
    {kUngueltigeIBAN, Id::IbanLaendercode,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "QUELTO-Verfahren nicht unterstützt."},
    {kUngueltigeIBAN, Id::IbanAufbauImLand,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land "
     "definierten formalen Aufbau der IBAN."},
    {kUngueltigeIBAN, Id::IbanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
     "Prüfziffer."},
    {kUngueltigeBIC, Id::BicAufbau,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {kUngueltigeBIC, Id::BicLaendercode,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "QUELTO-Verfahren nicht unterstützt."},
    {kUngueltigesDatumMMJJ, kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {kUngueltigesDatumTTMMJJ, kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {kUngueltigeIDNummer, kJedeId, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {kUngueltigeUStIDNr, Id::UStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, "
     "Großbuchstaben oder Ziffern, jedoch keine Leerzeichen, keine Sonderzeichen und keine Umlaute sein."},
    {kUngueltigeUStIDNr, Id::UStIdNrLaengeDeutschland,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {kUngueltigeUStIDNr, Id::UStIdNrZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {kUngueltigeUStIDNr, Id::UStIdNrZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {kUngueltigeUStIDNr, Id::UStIdNrUngueltig, kUStIdNrUngueltig},
    {kUngueltigeDeutscheUStIDNr, Id::DeutscheUStIdNrLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr genau 9 Ziffern enthalten."},
    {kUngueltigeDeutscheUStIDNr, Id::DeutscheUStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {kUngueltigeDeutscheUStIDNr, Id::DeutscheUStIdNrPruefziffer, kUStIdNrUngueltig},
    {kUngueltigeSteuernummer, kJedeId, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {kUngueltigeBundesfinanzamtsnummer, Id::BundesfinanzamtsnummerAufbau,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {kUngueltigeBundesfinanzamtsnummer, Id::BundesfinanzamtsnummerUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird "
     "aktuell im QUELTO-Verfahren nicht unterstützt."},
    {kUngueltigesLaenderkuerzel, kJedeId,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
     "QUELTO-Verfahren nicht unterstützt."},
    {kUngueltigeBundessteuernummer, kJedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {kUngueltigeVerfahrenskennung, Id::VerfahrenskennungLaenge,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen "
     "Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 "
     "Ziffern enthalten."},
    {kUngueltigeVerfahrenskennung, Id::VerfahrenskennungAufbau,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen "
     "Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 "
     "Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {kUngueltigeVerfahrenskennung, Id::VerfahrenskennungPruefziffer,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. "
     "Zulassungsnummer ist ungültig."},
    {kUngueltigeRegistrierungsnummer, Id::RegistrierungsnummerLaenge,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer "
     "ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."},
    {kUngueltigeRegistrierungsnummer, Id::RegistrierungsnummerAufbau,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer "
     "ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."},
    {kUngueltigeRegistrierungsnummer, Id::RegistrierungsnummerLaendercode,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
    {kUngueltigeRegistrierungsnummer, Id::RegistrierungsnummerPruefziffer,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
};

}  // namespace

std::string DefaultFehlerLookup::getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const {
  if (fehlerId == Gueltig) return {};
  for (const Fehlertext& zeile : kFehlertexte) {
    if (zeile.errorKey == errorKey && (zeile.fehlerId == kJedeId || zeile.fehlerId == fehlerId)) return zeile.text;
  }
  throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(errorKey) + "' und fehlerId '" +
                           std::to_string(fehlerId) + "'\n");
}

}  // namespace queltorules_30_0
