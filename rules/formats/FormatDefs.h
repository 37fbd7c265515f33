#pragma once

#include <cstdint>

#include "rules/formats/dates/Jahreswechsel.h"
#include "rules/formats/dates/TeilBekanntArt.h"

// The constant rows with which a rule set describes the formats of its fields. A field row points to one of them and
// names its kind, which each row type knows as kFormatArt. Lists of texts end with a null pointer.
namespace queltorules_30_0 {

namespace FormatArt {
enum : int {
  Zahl = 0,
  String = 1,
  Datum = 2,
  DatumBereich = 3,
  Ja = 4,
  JaNein = 5,
  Vordefiniert = 6,
  Enumeration = 7,
  NichtAbgeschlosseneEnumeration = 8,
};
}  // namespace FormatArt

/// A length or a number of digits that is not given.
inline constexpr std::int32_t kUnbegrenzt = -1;

struct FormatZahlDef {
  static constexpr int kFormatArt = FormatArt::Zahl;

  bool vorzeichen = false;  // a minus sign is allowed
  bool nullErlaubt = false;
  bool fuehrendeNullen = false;
  std::int32_t vorkommastellen = kUnbegrenzt;
  std::int32_t nachkommastellen = kUnbegrenzt;  // exactly so many, or at least so many when the next is larger
  std::int32_t maxNachkommastellen = kUnbegrenzt;
  std::int32_t minLaenge = kUnbegrenzt;
  std::int32_t minLaengeEffektiv = 1;  // the effective lengths are reported, not checked
  std::int32_t maxLaenge = kUnbegrenzt;
  std::int32_t maxLaengeEffektiv = kUnbegrenzt;
  bool geldBetrag = false;
  const char* minimalwert = "";
  const char* maximalwert = "";
};

struct FormatStringDef {
  static constexpr int kFormatArt = FormatArt::String;

  std::int32_t minLaenge = kUnbegrenzt;
  std::int32_t maxLaenge = kUnbegrenzt;
  std::int32_t minLaengeEffektiv = 1;  // the effective lengths are reported, not checked
  std::int32_t maxLaengeEffektiv = kUnbegrenzt;
  const char* muster = "";
  const char* fehlertext = "";  // for a value that does not match the pattern
  bool zeilenumbruch = false;
  bool noValueValidation = false;
};

struct FormatDatumDef {
  static constexpr int kFormatArt = FormatArt::Datum;

  const char* format = "";
  bool pruefeMindestjahr = false;  // reject dates before 1900
  std::int32_t teilBekanntArt = Bekannt;
};

struct FormatDatumBereichDef {
  static constexpr int kFormatArt = FormatArt::DatumBereich;

  const char* format = "";  // of each of the two dates
  bool pruefeMindestjahr = false;
  const char* vorgabeTrenner = "";
  std::int32_t jahreswechsel = KeinJahreswechsel;
};

struct FormatJaDef {
  static constexpr int kFormatArt = FormatArt::Ja;

  const char* wertWahr = "";
};

struct FormatJaNeinDef {
  static constexpr int kFormatArt = FormatArt::JaNein;

  const char* wertWahr = "";
  const char* wertFalsch = "";
};

struct FormatVordefiniertDef {
  static constexpr int kFormatArt = FormatArt::Vordefiniert;

  std::int32_t minLaenge = kUnbegrenzt;  // the lengths are checked only for the type "EMail"
  std::int32_t maxLaenge = kUnbegrenzt;
  const char* typName = "";
};

struct FormatEnumerationDef {
  static constexpr int kFormatArt = FormatArt::Enumeration;

  const char* fehlertext = "";
  const char* const* werte = nullptr;
  const char* const* oberflaechenwerte = nullptr;  // in the order of the values; optional
  const char* const* kategorien = nullptr;         // optional
  const char* const* kategorieWerte = nullptr;     // all categories of the first value, then of the second, ...
};

struct FormatNichtAbgeschlosseneEnumerationDef {
  static constexpr int kFormatArt = FormatArt::NichtAbgeschlosseneEnumeration;

  std::int32_t maxLaenge = kUnbegrenzt;
  const char* const* werte = nullptr;  // mere suggestions; optional
};

}  // namespace queltorules_30_0
