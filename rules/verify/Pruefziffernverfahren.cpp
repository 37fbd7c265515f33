/*
 * Tests the thirteenth digit of a tax number against the twelve before it, by the method that the
 * definition names. Each method sums one term per digit and differs in the term and in how the sum
 * is compared. An unknown method counts as a mismatch, whereas a factor list of the wrong length
 * throws.
 */
#include "rules/verify/Pruefziffernverfahren.h"

#include <cstdint>
#include <stdexcept>

#include "rules/verify/Ziffern.h"

namespace queltorules_30_0 {
namespace {

using namespace ziffern;

constexpr std::size_t kStellen = 12;

const std::vector<int>& zwoelf(const std::vector<int>& werte, const char* name) {
  if (werte.size() == kStellen) return werte;
  throw std::runtime_error(std::string("Der Array mit den im Prüfziffernverfahren notwendigen ") + name +
                           " hat nicht die erwartete Länge 12.");
}

template <typename Summand>
std::int64_t summiere(const Summand& summand) {
  std::int64_t summe = 0;
  for (std::size_t stelle = 0; stelle < kStellen; ++stelle) summe += summand(stelle);
  return summe;
}

// Repeated digit sum without a loop: 48 gives 47 % 9 + 1 = 3, as 4 + 8 = 12 and 1 + 2 = 3.
std::int64_t einstelligeQuersumme(std::int64_t wert) { return wert < 10 ? wert : (wert - 1) % 9 + 1; }

}  // namespace

bool stimmtPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& definition) {
  const std::string& verfahren = definition.getVerfahren();
  const std::vector<int>& faktoren = zwoelf(definition.getFaktoren(), "Faktoren");
  // at() throws for a number shorter than 13 characters, which keeps the unchecked indexing below
  // in range.
  const int pruefziffer = ziffer(steuernummer.at(kStellen));
  const auto wert = [&](std::size_t i) -> std::int64_t { return ziffer(steuernummer[i]); };
  const auto produkt = [&](std::size_t i) { return faktoren[i] * wert(i); };

  // With a sum of 40 this method needs check digit 4, the next one 40 % 11 = 7.
  if (verfahren == "11er-Verfahren") return (summiere(produkt) + pruefziffer) % 11 == 0;
  if (verfahren == "11er-Verfahren-NRW") return summiere(produkt) % 11 == pruefziffer;
  if (verfahren == "modifiziertes 11er-Verfahren") {
    // Not interchangeable with einstelligeQuersumme: 19 becomes 10 here, but 1 there.
    const auto summand = [&](std::size_t i) { return produkt(i) < 10 ? produkt(i) : produkt(i) % 10 + 1; };
    return bisZumZehner(summiere(summand)) == pruefziffer;
  }
  if (verfahren == "2er-Verfahren") {
    // Checked only here, as the other methods have no summands.
    const std::vector<int>& summanden = zwoelf(definition.getSummanden(), "Summanden");
    const auto summand = [&](std::size_t i) {
      return einstelligeQuersumme(faktoren[i] * ((wert(i) + summanden[i]) % 10));
    };
    return bisZumZehner(summiere(summand)) == pruefziffer;
  }
  return false;
}

}  // namespace queltorules_30_0
