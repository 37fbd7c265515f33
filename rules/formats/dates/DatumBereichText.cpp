/*
 * Splits the text of a date range into two texts and completes each with a year where its format
 * has only day and month. The years are settled first, by comparing both ends within one year, and
 * only then are the final texts built. If either end cannot be read, both get the given year and
 * the texts are passed on unjudged.
 */
#include "rules/formats/dates/DatumBereichText.h"

#include "rules/formats/dates/DatumsParser.h"

namespace queltorules_30_0 {
namespace {

DatumMitFormat mitJahr(const std::string& wert, std::string_view format, bool angleichen, int jahr) {
  DatumMitFormat datum{wert, std::string(format)};
  vervollstaendige(datum, format, angleichen, jahr);
  return datum;
}

bool endetVorBeginn(const std::string& beginn, const std::string& ende, std::string_view format, bool angleichen) {
  // Without a leap year, an end on 29 February would fail to parse and count as not reversed.
  constexpr int kSchaltjahr = 2000;  // so that 29 February can be compared too
  const auto erster = versucheParseDatum(mitJahr(beginn, format, angleichen, kSchaltjahr));
  const auto letzter = versucheParseDatum(mitJahr(ende, format, angleichen, kSchaltjahr));
  return erster && letzter && *letzter < *erster;
}

}  // namespace

std::vector<std::string> teileText(std::string_view text, std::string_view trenner) {
  const std::size_t position = trenner.empty() ? text.size() / 2 : text.find(trenner);
  if (position == std::string_view::npos) return {std::string(text), std::string(text)};
  return {std::string(text.substr(0, position)), std::string(text.substr(trenner.empty() ? position : position + 1))};
}

std::pair<int, int> bestimmeJahre(const std::string& beginn, const std::string& ende, std::string_view format,
                                  bool angleichen, int jahr, int jahreswechsel) {
  if (jahreswechsel == KeinJahreswechsel || !endetVorBeginn(beginn, ende, format, angleichen)) return {jahr, jahr};
  // From 01.12. to 31.01. with 2023, EndeImFolgejahr gives 2023 and 2024, BeginnImVorjahr 2022 and
  // 2023.
  return {jahreswechsel == BeginnImVorjahr ? jahr - 1 : jahr, jahreswechsel == EndeImFolgejahr ? jahr + 1 : jahr};
}

void zerlegeDatumBereich(std::string_view text, std::string_view trenner, std::string_view format, bool angleichen,
                         int jahr, int jahreswechsel, std::vector<DatumMitFormat>& teile) {
  const std::vector<std::string> texte = teileText(text, trenner);
  const auto [beginnJahr, endeJahr] = bestimmeJahre(texte[0], texte[1], format, angleichen, jahr, jahreswechsel);
  teile = {mitJahr(texte[0], format, angleichen, beginnJahr), mitJahr(texte[1], format, angleichen, endeJahr)};
}

}  // namespace queltorules_30_0
