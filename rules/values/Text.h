#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Functions over 8-bit texts that the runtime and the rule sets share.
namespace queltorules_30_0 {

/// The parts between the separators, empty ones included: there is always one part more than there are separators.
std::vector<std::string> split(std::string_view text, char trenner);

std::string join(const std::vector<std::string>& teile, std::string_view trenner);
std::string join(const std::vector<std::string>& teile, char trenner);

/// Replaces from left to right without overlapping. An empty search text occurs nowhere.
std::string replaceAll(std::string_view text, std::string_view suchtext, std::string_view ersatz);
std::string replaceChar(std::string text, char zeichen, char ersatz);

/// Strips any of `zeichen` from both ends.
std::string trim(std::string_view text, std::string_view zeichen);

/// Whether one trimming pass each for " ", "\t", "\n" and "\r", in this order, leaves nothing.
bool istBlank(std::string_view text);

/// Whether a setting is not given: the text is empty or "null".
inline bool istNull(std::string_view text) { return text.empty() || text == "null"; }

inline bool startsWith(std::string_view text, std::string_view anfang) { return text.starts_with(anfang); }
inline bool endsWith(std::string_view text, std::string_view ende) { return text.ends_with(ende); }

/// A tab counts as a space.
inline bool beginntMitLeerzeichen(std::string_view text) { return text.starts_with(' ') || text.starts_with('\t'); }
inline bool endetMitLeerzeichen(std::string_view text) { return text.ends_with(' ') || text.ends_with('\t'); }

std::size_t zaehleZeichen(std::string_view text, char zeichen);

std::string ohneErstesUndLetztesZeichen(std::string_view text);

/// Like strtol in base 10: stops at the first non-digit, and gives 0 without digits.
long toLong(const std::string& text);

}  // namespace queltorules_30_0
