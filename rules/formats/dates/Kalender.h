#pragma once

#include <string_view>

// Plain calendar rules, and dates that are embedded in identification numbers.
namespace queltorules_30_0 {

constexpr bool istSchaltjahr(int jahr) { return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0); }

/// 0 for a month outside 1 to 12.
int getTageImMonat(int monat, bool schaltjahr);

/// The latest year with these two last digits that is not in the future; by the local clock unless a year is given.
int ergaenzeJahrhundert(int zweistelligesJahr);
int ergaenzeJahrhundert(int zweistelligesJahr, int aktuellesJahr);

/// Whether the digits that stand where the format has "dd", "MM" and "yyyy" or "yy" make a date. The text must be as
/// long as the format; its other positions are not looked at.
bool istGueltigesDatum(std::string_view text, std::string_view format);

}  // namespace queltorules_30_0
