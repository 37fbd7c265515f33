/*
 * Verifies VAT identification numbers with a country prefix, and German ones without it. Both
 * verifiers report errors of form under separate ids before they ask the registry's validator, and
 * neither uses the definition data.
 */
#include "rules/verify/UStIdNrVerifier.h"

#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verify/UstIdNrValidatorRegistry.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0 {

using namespace ziffern;
using Id = IFeldtypVordefiniertFehlerIds;

int UStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  const std::string prefix = wert.substr(0, 2);
  if (prefix.size() != 2 || !alle(prefix, istGross) || !alle(wert, istAlphanumerisch)) return Id::UStIdNrAufbau;
  const std::string rest = wert.substr(2);
  // Comes before the general limits, so DE with four digits gets the German length id, not
  // UStIdNrZuKurz.
  if (prefix == "DE" && rest.size() != 9) return Id::UStIdNrLaengeDeutschland;
  if (rest.size() < 5) return Id::UStIdNrZuKurz;
  if (rest.size() > 12) return Id::UStIdNrZuLang;
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(prefix);
  return validator && validator->istGueltig(rest) ? Id::Gueltig : Id::UStIdNrUngueltig;
}

int DeutscheUStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.size() != 9) return Id::DeutscheUStIdNrLaenge;
  if (!alle(wert, istZiffer) || wert[0] == '0') return Id::DeutscheUStIdNrAufbau;
  // Length, digits and first digit are settled by now, so a refusal can only mean the check digit.
  return UstIdNrValidatorRegistry::getValidator("DE")->istGueltig(wert) ? Id::Gueltig : Id::DeutscheUStIdNrPruefziffer;
}

}  // namespace queltorules_30_0
