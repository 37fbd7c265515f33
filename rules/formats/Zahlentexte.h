#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace queltorules_30_0 {

/// Decimal and without grouping, whatever the locale.
inline std::string toString(long zahl) { return std::to_string(zahl); }
inline std::string toString(long long zahl) { return std::to_string(zahl); }

/// The number that a text of digits alone spells; nothing for any other text, or when it does not fit.
std::optional<int> leseZiffern(std::string_view text);

/// Drops the trailing zeros beyond the given number of decimals, and the separator ("." or ",") if it is then last.
std::string entferneNachkommaNullen(std::string_view zahl, int mindestNachkommastellen);

}  // namespace queltorules_30_0
