#include "rules/verify/Ziffern.h"

#include <algorithm>

namespace queltorules_30_0::ziffern {

bool alle(std::string_view text, bool (*klasse)(char)) { return std::all_of(text.begin(), text.end(), klasse); }

std::int64_t zahl(std::string_view text) {
  std::int64_t wert = 0;
  for (const char zeichen : text) wert = wert * 10 + ziffer(zeichen);
  return wert;
}

int gewichteteSumme(std::string_view text, std::initializer_list<int> gewichte) {
  int summe = 0;
  std::size_t stelle = 0;
  for (const int gewicht : gewichte) summe += gewicht * ziffer(text.at(stelle++));
  return summe;
}

int luhnSumme(std::string_view text) {
  int summe = 0;
  bool verdoppelt = text.size() % 2 == 1;
  for (const char zeichen : text) {
    const int wert = ziffer(zeichen);
    summe += verdoppelt ? wert / 5 + 2 * wert % 10 : wert;
    verdoppelt = !verdoppelt;
  }
  return summe;
}

bool erfuelltMod1110(std::string_view text) {
  if (text.empty()) return false;
  int produkt = 10;
  for (const char zeichen : text.substr(0, text.size() - 1)) {
    const int summe = (ziffer(zeichen) + produkt) % 10;
    produkt = 2 * (summe == 0 ? 10 : summe) % 11;
  }
  return (11 - produkt) % 10 == ziffer(text.back());
}

}  // namespace queltorules_30_0::ziffern
