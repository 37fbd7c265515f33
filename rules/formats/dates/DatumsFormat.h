#pragma once

#include <string>
#include <string_view>

#include "rules/values/Muster.h"

// A date format is a text of "d" or "dd", "M" or "MM" and "yyyy", with or without separators: "dd.MM.yyyy".
namespace queltorules_30_0 {

/// Day, month or year.
struct DatumsBestandteil {
  char buchstabe;
  /// Stands for "unknown" in a partly known date.
  std::string_view platzhalter;

  constexpr bool kommtVorIn(std::string_view format) const { return format.find(buchstabe) != std::string_view::npos; }
  constexpr bool operator==(const DatumsBestandteil& other) const { return buchstabe == other.buchstabe; }
};

inline constexpr DatumsBestandteil JAHR{'y', "0000"};
inline constexpr DatumsBestandteil MONAT{'M', "00"};
inline constexpr DatumsBestandteil TAG{'d', "00"};

struct DatumMitFormat {
  std::string wert;
  std::string format;
};

/// Which end of its period an incomplete date is to stand for.
class DatumsGrenze {
 public:
  static const DatumsGrenze BEGINN;
  static const DatumsGrenze ENDE;

  constexpr explicit DatumsGrenze(int wert) : wert_(wert) {}
  static DatumsGrenze waehle(bool istBeginn) { return istBeginn ? BEGINN : ENDE; }

  constexpr int getWert() const { return wert_; }
  std::string getMonatPlatzhalter() const { return *this == BEGINN ? "01" : "12"; }

  constexpr bool operator==(const DatumsGrenze&) const = default;

 private:
  int wert_;
};

inline constexpr DatumsGrenze DatumsGrenze::BEGINN{0};
inline constexpr DatumsGrenze DatumsGrenze::ENDE{1};

/// The first character of the format that is none of the three letters; empty when there is none.
std::string getTrenner(std::string_view format);

bool istTagMonatOhneJahr(std::string_view format);

inline std::string getMonatsMuster(bool nullenOptional) { return nullenOptional ? "M" : "MM"; }
inline std::string getTagesMuster(bool nullenOptional) { return nullenOptional ? "d" : "dd"; }

/// An expression with a group for each part and for each separator; the latter takes any character.
Muster erzeugeDatumsRegex(std::string_view format);

}  // namespace queltorules_30_0
