/*
 * Compares texts without regard to ASCII case, and checks a text's length in bytes.
 */
#include "rules/formats/TextPruefung.h"

#include <algorithm>
#include <iterator>

#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"

namespace queltorules_30_0 {

int vergleicheOhneSchreibweise(std::string_view a, std::string_view b) {
  // The cast makes bytes from 128 on negative even where char is unsigned: 0xC3 becomes -61 and
  // sorts before 'A' with 65.
  const auto gross = [](char c) { return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
  if (std::ranges::lexicographical_compare(a, b, {}, gross, gross)) return -1;
  return std::ranges::lexicographical_compare(b, a, {}, gross, gross) ? 1 : 0;
}

int pruefeTextLaenge(const FormatPruefKontext& kontext, int minLaenge, int maxLaenge) {
  const auto laenge = std::ssize(kontext.getWert());
  if (laenge < minLaenge) {
    return meldeFormalenFehler(FormaleFehlerSchluessel::kStringZuKurz, IFormaleFehlerConstants::TextZuKurz, kontext,
                               {{"<minLength>", std::to_string(minLaenge)}});
  }
  // An unset minimum of -1 can never be undercut, but an unset maximum needs this extra test, or
  // -1 would reject every text.
  if (maxLaenge >= 1 && laenge > maxLaenge) {
    return meldeFormalenFehler(FormaleFehlerSchluessel::kStringZuLang, IFormaleFehlerConstants::TextZuLang, kontext,
                               {{"<maxLength>", std::to_string(maxLaenge)}});
  }
  return FormatGueltig;
}

}  // namespace queltorules_30_0
