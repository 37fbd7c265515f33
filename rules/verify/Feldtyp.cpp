/*
 * Maps the names of predefined field types to their verifiers, error keys and needs. One constant
 * table holds it all, and a lookup returns a pointer into it that stays valid and need not be
 * freed. Finding a type and getting its verifier are separate steps, so a caller can test for an
 * unknown name itself or let the second step throw.
 */
#include "rules/verify/Feldtyp.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "rules/formats/errors/FormaleFehlerSchluessel.h"
#include "rules/verify/BankVerifier.h"
#include "rules/verify/EinfacheVerifier.h"
#include "rules/verify/Instanz.h"
#include "rules/verify/SteuernummerVerifier.h"
#include "rules/verify/UStIdNrVerifier.h"

namespace queltorules_30_0 {
namespace {

using namespace feldtyp;
using namespace FormaleFehlerSchluessel;

// Gives all verifiers one function type. A pointer to instanz<BICVerifier> would not fit the
// table, because that function returns the derived class.
template <typename Verifier>
const IFeldtypVordefiniert& mit() {
  return instanz<Verifier>();
}

// Holds functions instead of objects, so the table can be constexpr and a verifier is made only
// when first asked for. Rows without a fourth entry are Eigenstaendig.
constexpr Feldtyp kFeldtypen[] = {
    {kBIC, mit<BICVerifier>, kUngueltigeBIC},
    {kBundesfinanzamtsnummer, mit<BundesfinanzamtsnummerVerifier>, kUngueltigeBundesfinanzamtsnummer,
     Feldtyp::MitDefinitionsdaten},
    {kBundessteuernummer, mit<BundessteuernummerVerifier>, kUngueltigeBundessteuernummer, Feldtyp::Steuernummer},
    {kDatumMMJJ, mit<DatumMMJJVerifier>, kUngueltigesDatumMMJJ},
    {kDatumTTMMJJ, mit<DatumTTMMJJVerifier>, kUngueltigesDatumTTMMJJ},
    {kDeutscheUStIdNr, mit<DeutscheUStIdNrVerifier>, kUngueltigeDeutscheUStIDNr},
    {kEMail, mit<EMailVerifier>, kUngueltigeEmail},
    {kIBAN, mit<IBANVerifier>, kUngueltigeIBAN},
    {kIdNr, mit<IdNrVerifier>, kUngueltigeIDNummer},
    {kLaenderkuerzel, mit<LaenderkuerzelVerifier>, kUngueltigesLaenderkuerzel, Feldtyp::MitDefinitionsdaten},
    {kRegistrierungsnummer, mit<RegistrierungsnummerVerifier>, kUngueltigeRegistrierungsnummer},
    {kSteuernummer, mit<SteuernummerVerifier>, kUngueltigeSteuernummer, Feldtyp::Steuernummer},
    {kUStIdNr, mit<UStIdNrVerifier>, kUngueltigeUStIDNr},
    {kVerfahrenskennung, mit<VerfahrenskennungVerifier>, kUngueltigeVerfahrenskennung},
};

}  // namespace

const Feldtyp* findeFeldtyp(std::string_view name) {
  // Compares names exactly: "EMail" is found, "Email" is not.
  const Feldtyp* typ = std::ranges::find(kFeldtypen, name, &Feldtyp::name);
  return typ == std::end(kFeldtypen) ? nullptr : typ;
}

const IFeldtypVordefiniert& getVerifier(const Feldtyp* typ) {
  if (!typ) throw std::runtime_error("Ungültiger Vordefinierter Typ");
  return typ->verifier();
}

const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typName) {
  return getVerifier(findeFeldtyp(typName));
}

}  // namespace queltorules_30_0
