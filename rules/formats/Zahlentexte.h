#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace queltorules_30_0 {

/// Decimal and without grouping, whatever the locale.
inline std::string toString(long zahl) { return std::to_string(zahl); }
inline std::string toString(long long zahl) { return std::to_string(zahl); }

/// False for the empty text.
inline bool sindZiffern(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The number that a text of digits alone spells; nothing for any other text, or when it does not fit.
std::optional<int> leseZiffern(std::string_view text);

/// Drops the trailing zeros beyond the given number of decimals, and the separator ("." or ",") if it is then last.
std::string entferneNachkommaNullen(std::string_view zahl, int mindestNachkommastellen);

}  // namespace queltorules_30_0
