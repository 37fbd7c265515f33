/*
 * Reads whole numbers from digits and trims trailing zeros from decimal texts.
 */
#include "rules/formats/Zahlentexte.h"

#include <algorithm>
#include <charconv>

namespace queltorules_30_0 {

std::optional<int> leseZiffern(std::string_view text) {
  int zahl = 0;
  const char* const ende = text.data() + text.size();
  const auto [gelesenBis, fehler] = std::from_chars(text.data(), ende, zahl);
  // from_chars accepts a minus and stops quietly at the first foreign character, so "-5" and "12a"
  // need tests of their own.
  if (fehler != std::errc() || gelesenBis != ende || text.starts_with('-')) return std::nullopt;
  return zahl;
}

std::string entferneNachkommaNullen(std::string_view zahl, int mindestNachkommastellen) {
  std::size_t trenner = zahl.find('.');
  if (trenner == std::string_view::npos) trenner = zahl.find(',');
  if (trenner == std::string_view::npos) return std::string(zahl);

  // For "1,500", a minimum of 2 keeps 4 characters, "1,50". A minimum of 0 leaves "1,", which then
  // loses its separator.
  const std::size_t mindestLaenge = trenner + 1 + std::max(mindestNachkommastellen, 0);
  while (zahl.size() > mindestLaenge && zahl.ends_with('0')) zahl.remove_suffix(1);
  if (zahl.ends_with('.') || zahl.ends_with(',')) zahl.remove_suffix(1);
  return std::string(zahl);
}

}  // namespace queltorules_30_0
