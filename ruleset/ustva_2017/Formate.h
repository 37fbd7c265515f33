#pragma once

#include <cstdint>

#include "rules/formats/FormatDefs.h"

// The formats that the field table hands out.
namespace tamo_ustva_2017::formate {

namespace rules = queltorules_30_0;

enum Vorzeichen : bool { NieNegativ = false, AuchNegativ = true };

constexpr rules::FormatZahlDef geldbetrag(std::int32_t vorkomma, std::int32_t nachkomma, Vorzeichen vorzeichen) {
  const std::int32_t bruchteil = nachkomma == 0 ? 0 : 1 + nachkomma;
  const std::int32_t maxLaenge = (vorzeichen == AuchNegativ ? 1 : 0) + vorkomma + bruchteil;
  return {.vorzeichen = vorzeichen,
          .nullErlaubt = true,
          .vorkommastellen = vorkomma,
          .nachkommastellen = nachkomma,
          .maxNachkommastellen = nachkomma,
          .minLaengeEffektiv = 1 + bruchteil,
          .maxLaenge = maxLaenge,
          .maxLaengeEffektiv = maxLaenge,
          .geldBetrag = true};
}

constexpr rules::FormatStringDef text(std::int32_t maxLaenge, const char* muster = "", const char* fehlertext = "") {
  return {.maxLaenge = maxLaenge, .maxLaengeEffektiv = maxLaenge, .muster = muster, .fehlertext = fehlertext};
}

inline constexpr auto kEuro = geldbetrag(13, 0, AuchNegativ);
inline constexpr auto kEuroNieNegativ = geldbetrag(13, 0, NieNegativ);
inline constexpr auto kEuroCent = geldbetrag(11, 2, AuchNegativ);
inline constexpr auto kEuroCentNieNegativ = geldbetrag(11, 2, NieNegativ);

template <std::int32_t MaxLaenge>
inline constexpr auto kText = text(MaxLaenge);

inline constexpr const char* kNurZiffern = "Das Feld '$Feld$' darf nur Ziffern enthalten.";
inline constexpr auto kHausnummer = text(9, R"(\d+)", kNurZiffern);
inline constexpr auto kPostleitzahl = text(5, "[0-9]+", kNurZiffern);

/// The software maker's five digits, alone or followed by five details on adviser and client.
inline constexpr rules::FormatStringDef kKz09{
    .minLaenge = 5,
    .maxLaenge = 95,
    .minLaengeEffektiv = 5,
    .maxLaengeEffektiv = 95,
    .muster = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))",
    .fehlertext = "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. "};

inline constexpr rules::FormatDatumDef kDatum{.format = "yyyyMMdd", .pruefeMindestjahr = true};
inline constexpr rules::FormatDatumDef kJahr{.format = "yyyy", .pruefeMindestjahr = true};
inline constexpr rules::FormatJaDef kJa{.wertWahr = "1"};
inline constexpr rules::FormatVordefiniertDef kSteuernummer{
    .minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};

/// The twelve months, then the four quarters.
inline constexpr const char* kZeitraumWerte[] = {"01", "02", "03", "04", "05", "06", "07", "08",   "09",
                                                 "10", "11", "12", "41", "42", "43", "44", nullptr};
inline constexpr const char* kZeitraumTexte[] = {"Januar",
                                                 "Februar",
                                                 "März",
                                                 "April",
                                                 "Mai",
                                                 "Juni",
                                                 "Juli",
                                                 "August",
                                                 "September",
                                                 "Oktober",
                                                 "November",
                                                 "Dezember",
                                                 "I. Kalendervierteljahr",
                                                 "II. Kalendervierteljahr",
                                                 "III. Kalendervierteljahr",
                                                 "IV. Kalendervierteljahr",
                                                 nullptr};
inline constexpr rules::FormatEnumerationDef kZeitraum{
    .fehlertext =
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei monatlicher "
        "Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
    .werte = kZeitraumWerte,
    .oberflaechenwerte = kZeitraumTexte};

}  // namespace tamo_ustva_2017::formate
