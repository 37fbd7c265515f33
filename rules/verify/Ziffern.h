#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// Character classes and checksums that the verifiers share. Only ASCII counts as a letter.
namespace queltorules_30_0::ziffern {

inline bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }
inline bool istGross(char zeichen) { return zeichen >= 'A' && zeichen <= 'Z'; }
inline bool istBuchstabe(char zeichen) { return istGross(zeichen) || (zeichen >= 'a' && zeichen <= 'z'); }
inline bool istAlphanumerisch(char zeichen) { return istZiffer(zeichen) || istBuchstabe(zeichen); }
inline bool istEinesVon(char zeichen, std::string_view auswahl) {
  return auswahl.find(zeichen) != std::string_view::npos;
}

/// True for the empty text.
bool alle(std::string_view text, bool (*klasse)(char));

/// Whether the text is exactly that many digits.
inline bool hatZiffern(std::string_view text, std::size_t anzahl) {
  return text.size() == anzahl && alle(text, istZiffer);
}

// The functions below expect digits only.

inline int ziffer(char zeichen) { return zeichen - '0'; }

/// Of at most 18 digits.
std::int64_t zahl(std::string_view text);

/// Over as many leading digits as there are weights.
int gewichteteSumme(std::string_view text, std::initializer_list<int> gewichte);

/// What the sum lacks to the next multiple of ten.
inline int bisZumZehner(std::int64_t summe) { return static_cast<int>((10 - summe % 10) % 10); }

/// The sum in which the last digit and every second one before it count as the digit sum of their double.
int luhnSumme(std::string_view text);

/// Whether the last digit is the ISO 7064 MOD 11,10 check digit of those before it.
bool erfuelltMod1110(std::string_view text);

}  // namespace queltorules_30_0::ziffern
