/*
 * Small text helpers for splitting, joining, replacing, trimming and converting. They leave the
 * caller's text untouched and return new strings, while the internal trimmed only narrows a view
 * of its input. Nothing is shared between calls.
 */
#include "rules/values/Text.h"

#include <algorithm>
#include <cstdlib>

namespace queltorules_30_0 {
namespace {

std::string_view trimmed(std::string_view text, std::string_view zeichen) {
  const auto anfang = text.find_first_not_of(zeichen);
  if (anfang == std::string_view::npos) return {};
  // The characters form a set, not a sequence, and those inside the text stay. The search from the
  // end must succeed because the one from the start did.
  return text.substr(anfang, text.find_last_not_of(zeichen) - anfang + 1);
}

}  // namespace

std::vector<std::string> split(std::string_view text, char trenner) {
  std::vector<std::string> teile;
  for (auto ende = text.find(trenner); ende != std::string_view::npos; ende = text.find(trenner)) {
    teile.emplace_back(text.substr(0, ende));
    text.remove_prefix(ende + 1);
  }
  // The remainder is added even when empty, so "a/" gives "a" and an empty part, and an empty text
  // gives one empty part.
  teile.emplace_back(text);
  return teile;
}

std::string join(const std::vector<std::string>& teile, std::string_view trenner) {
  std::string text;
  for (const auto& teil : teile) {
    // Compares addresses, not contents, so a later part equal to the first still gets its
    // separator.
    if (&teil != &teile.front()) text += trenner;
    text += teil;
  }
  return text;
}

std::string join(const std::vector<std::string>& teile, char trenner) {
  return join(teile, std::string_view(&trenner, 1));
}

std::string replaceAll(std::string_view text, std::string_view suchtext, std::string_view ersatz) {
  // An empty search text would be found at position 0 forever.
  if (suchtext.empty()) return std::string(text);
  std::string ergebnis;
  for (auto fund = text.find(suchtext); fund != std::string_view::npos; fund = text.find(suchtext)) {
    ergebnis.append(text.substr(0, fund)).append(ersatz);
    // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa".
    text.remove_prefix(fund + suchtext.size());
  }
  ergebnis.append(text);
  return ergebnis;
}

std::string replaceChar(std::string text, char zeichen, char ersatz) {
  std::replace(text.begin(), text.end(), zeichen, ersatz);
  return text;
}

std::string trim(std::string_view text, std::string_view zeichen) { return std::string(trimmed(text, zeichen)); }

bool istBlank(std::string_view text) {
  for (const std::string_view zeichen : {" ", "\t", "\n", "\r"}) text = trimmed(text, zeichen);
  return text.empty();
}

std::size_t zaehleZeichen(std::string_view text, char zeichen) { return std::count(text.begin(), text.end(), zeichen); }

std::string ohneErstesUndLetztesZeichen(std::string_view text) {
  // Below two characters, size() - 2 would wrap around.
  return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

// Follows strtol: "12a" gives 12, a text without a leading number gives 0, and values beyond the
// range of long stop at its limits.
long toLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace queltorules_30_0
