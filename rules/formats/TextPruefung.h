#pragma once

#include <string_view>

// What the format definitions have in common.
namespace queltorules_30_0 {

class FormatPruefKontext;

/// -1, 0 or 1.
template <typename T>
int vergleicheGeordnet(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

/// -1, 0 or 1. Only the ASCII letters have a case here, and the bytes from 128 on sort first.
int vergleicheOhneSchreibweise(std::string_view a, std::string_view b);

/// Reports a text that is too short or too long and answers a FormatErgebnis. A bound below 1 is none.
int pruefeTextLaenge(const FormatPruefKontext& kontext, int minLaenge, int maxLaenge);

}  // namespace queltorules_30_0
