/*
 * Checks bank account numbers and bank identifiers without any definition data. Both checks go
 * from the general form to the country and return the id of the first rule broken. They share the
 * country table, which gives the account check its layout and the identifier check its list of
 * codes. The check digits come last, once the characters are known to be usable.
 */
#include "rules/verify/BankVerifier.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0 {
namespace {

using namespace ziffern;
using Id = IFeldtypVordefiniertFehlerIds;

/// What follows the check digits in a country's IBANs: four runs of characters, given by their lengths.
struct IbanLand {
  std::string_view code;
  std::size_t grossbuchstaben;
  std::size_t ziffern;
  std::size_t alphanumerisch;
  std::size_t schlussziffern;
};

// The lengths leave out the country code and the check digits: DE has 18 digits here and 22
// characters in all.
constexpr IbanLand kIbanLaender[] = {
    {"AT", 0, 16, 0, 0}, {"BE", 0, 12, 0, 0},  {"BG", 4, 6, 8, 0},  {"CH", 0, 5, 12, 0}, {"CY", 0, 8, 16, 0},
    {"CZ", 0, 20, 0, 0}, {"DE", 0, 18, 0, 0},  {"DK", 0, 14, 0, 0}, {"EE", 0, 16, 0, 0}, {"ES", 0, 20, 0, 0},
    {"FI", 0, 14, 0, 0}, {"FR", 0, 10, 11, 2}, {"GB", 4, 14, 0, 0}, {"GI", 4, 0, 15, 0}, {"GR", 0, 7, 16, 0},
    {"HR", 0, 17, 0, 0}, {"HU", 0, 24, 0, 0},  {"IE", 4, 14, 0, 0}, {"IS", 0, 22, 0, 0}, {"IT", 1, 10, 12, 0},
    {"LI", 0, 5, 12, 0}, {"LT", 0, 16, 0, 0},  {"LU", 0, 3, 13, 0}, {"LV", 4, 0, 13, 0}, {"MC", 0, 10, 11, 2},
    {"MT", 4, 5, 18, 0}, {"NL", 4, 10, 0, 0},  {"NO", 0, 11, 0, 0}, {"PL", 0, 24, 0, 0}, {"PT", 0, 21, 0, 0},
    {"RO", 4, 0, 16, 0}, {"SE", 0, 20, 0, 0},  {"SI", 0, 15, 0, 0}, {"SK", 0, 20, 0, 0}, {"SM", 1, 10, 12, 0}};

/// Banks there have a BIC of their territory and French IBANs.
constexpr std::string_view kFranzoesischeGebiete[] = {"BL", "GF", "GP", "MF", "MQ", "PM", "RE", "YT"};

const IbanLand* findeIbanLand(std::string_view code) {
  const IbanLand* land = std::ranges::find(kIbanLaender, code, &IbanLand::code);
  return land == std::end(kIbanLaender) ? nullptr : land;
}

bool passtZumLand(std::string_view konto, const IbanLand& land) {
  // The length must be compared first: it keeps the substr positions in range and the subtraction
  // below from wrapping around. The alphanumeric run has no test of its own, because verify has
  // already checked the whole text for such characters.
  return konto.size() == land.grossbuchstaben + land.ziffern + land.alphanumerisch + land.schlussziffern &&
         alle(konto.substr(0, land.grossbuchstaben), istGross) &&
         alle(konto.substr(land.grossbuchstaben, land.ziffern), istZiffer) &&
         alle(konto.substr(konto.size() - land.schlussziffern), istZiffer);
}

/// Carries a remainder on over the text, in which the letters stand for 10 to 35.
int mod97(int rest, std::string_view text) {
  // A letter adds two decimal digits, hence the factor 100. From 0, "D1" gives 13, then 131 % 97 =
  // 34. Reducing at each step keeps the number small, however long the text is.
  for (const char zeichen : text) {
    const int buchstabenwert = zeichen - (istGross(zeichen) ? 'A' : 'a') + 10;
    rest = (istZiffer(zeichen) ? rest * 10 + ziffer(zeichen) : rest * 100 + buchstabenwert) % 97;
  }
  return rest;
}

}  // namespace

int IBANVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  const std::string_view iban = wert;
  if (iban.size() < 5 || iban.size() > 34 || !alle(iban, istAlphanumerisch)) return Id::IbanAufbau;
  if (!alle(iban.substr(0, 2), istBuchstabe) || !alle(iban.substr(2, 2), istZiffer)) return Id::IbanAufbau;
  // The lookup is case-sensitive, so a code in small letters passes the tests above and fails
  // here.
  const IbanLand* land = findeIbanLand(iban.substr(0, 2));
  if (!land) return Id::IbanLaendercode;
  if (!passtZumLand(iban.substr(4), *land)) return Id::IbanAufbauImLand;
  // The first four characters count last, so the remainder of the account part is carried into
  // them. A valid number leaves 1.
  return mod97(mod97(0, iban.substr(4)), iban.substr(0, 4)) == 1 ? Id::Gueltig : Id::IbanPruefziffer;
}

int BICVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
  const std::string_view bic = wert;
  if (bic.size() != 8 && bic.size() != 11) return Id::BicAufbau;
  if (!alle(bic.substr(0, 6), istBuchstabe) || !alle(bic, istAlphanumerisch)) return Id::BicAufbau;
  const std::string_view land = bic.substr(4, 2);
  // The territories are looked up separately because they have no row in the IBAN table; an IBAN
  // that starts with such a code is rejected.
  return findeIbanLand(land) || std::ranges::count(kFranzoesischeGebiete, land) > 0 ? Id::Gueltig : Id::BicLaendercode;
}

}  // namespace queltorules_30_0
