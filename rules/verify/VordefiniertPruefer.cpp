/*
 * Runs the verifier that belongs to a predefined field type and turns its answer into a result for
 * the caller. The type is looked up once in the constructor. Checking and converting both ask
 * konvertiert whether the value is a tax number in displayed form; if so, a check converts it
 * first and verifies the stored form.
 */
#include "rules/verify/VordefiniertPruefer.h"

#include <stdexcept>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/values/Text.h"
#include "rules/verify/Feldtyp.h"

namespace queltorules_30_0 {

VordefiniertPruefer::VordefiniertPruefer(std::string_view typName) : typ_(findeFeldtyp(typName)) {}

std::string VordefiniertPruefer::getFehlerSchluessel() const {
  if (!typ_) throw std::runtime_error("FeldtypName nicht untersützt!");
  return std::string(typ_->fehlerSchluessel);
}

VordefiniertPruefErgebnis VordefiniertPruefer::pruefeVordefiniert(const FormatPruefKontext& kontext) const {
  using Ergebnis = VordefiniertPruefErgebnis;
  // Fetched before the early return below, which already reads typ_.
  const IFeldtypVordefiniert& verifier = getVerifier(typ_);
  if (kontext.istRilo() && typ_->art != Feldtyp::Eigenstaendig) return Ergebnis::ausErgebnis(FormatGueltig);

  const std::string& wert = kontext.getWert();
  const IDefdatenSteuernummer* defdaten = kontext.getDefdatenSteuernummer();
  if (konvertiert(*kontext.getDarstellungsFormat())) {
    const auto [intern, meldung] = verifier.convertFromOberflaeche(wert, defdaten);
    if (!istNull(meldung)) return Ergebnis::ausErgebnis(meldeFormatfehler(typ_->fehlerSchluessel, meldung, kontext));
    // The conversion tests only the layout, so district and check digit are judged here.
    return Ergebnis::ausFehlerId(verifier.verify(intern, defdaten));
  }

  const int fehlerId = verifier.verify(wert, defdaten);
  // Asked only once the number is valid, so a faulty one starting with 0 gets its error id, not
  // the hint.
  if (fehlerId == IFeldtypVordefiniertFehlerIds::Gueltig && typ_->name == feldtyp::kIdNr && wert.starts_with('0')) {
    return Ergebnis::ausErgebnis(meldeFormatfehler(
        FormaleFehlerSchluessel::kTestIDNummer,
        "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.", kontext));
  }
  return Ergebnis::ausFehlerId(fehlerId);
}

IFeldtypVordefiniert::Konvertiert VordefiniertPruefer::konvertiereVordefiniert(
    const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
    const IDefdatenSteuernummer* defdaten) const {
  // An empty value gets this message even for types that are not converted at all.
  if (wert.empty()) return {wert, "Wert mit der Länge 0 wird nicht konvertiert."};
  // Stands before the verifier is fetched, so an unknown type name returns the value unchanged
  // here.
  if (!konvertiert(format)) return {wert, {}};
  const IFeldtypVordefiniert& verifier = getVerifier(typ_);
  return zurOberflaeche ? verifier.convertToOberflaeche(wert, defdaten)
                        : verifier.convertFromOberflaeche(wert, defdaten);
}

bool VordefiniertPruefer::konvertiert(const DarstellungsFormat& format) const {
  return typ_ && typ_->art == Feldtyp::Steuernummer && format.istKonvertiereSteuernummer();
}

}  // namespace queltorules_30_0
