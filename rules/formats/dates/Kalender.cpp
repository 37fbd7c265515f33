/*
 * Supplies month lengths, the century for two-digit years, and a check of digits at fixed
 * positions in a longer text. The check builds on the other two and needs the clock only for 29
 * February with a two-digit year.
 */
#include "rules/formats/dates/Kalender.h"

#include <optional>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/formats/Zahlentexte.h"

namespace queltorules_30_0 {

int getTageImMonat(int monat, bool schaltjahr) {
  constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12) return 0;
  return monat == 2 && schaltjahr ? 29 : kTage[monat - 1];
}

int ergaenzeJahrhundert(int zweistelligesJahr) {
  return ergaenzeJahrhundert(zweistelligesJahr, boost::gregorian::day_clock::local_day().year());
}

int ergaenzeJahrhundert(int zweistelligesJahr, int aktuellesJahr) {
  // With 2024 as the current year, 24 stays 2024, while 25 gives 2025, lies ahead and becomes
  // 1925.
  const int jahr = aktuellesJahr / 100 * 100 + zweistelligesJahr;
  return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

bool istGueltigesDatum(std::string_view text, std::string_view format) {
  if (text.size() != format.size()) return false;

  bool nurZiffern = true;
  // Nothing comes back both for a part that the format lacks and for one that is not digits;
  // nurZiffern records the second case.
  const auto lies = [&](std::string_view buchstaben) -> std::optional<int> {
    const std::size_t position = format.find(buchstaben);
    if (position == std::string_view::npos) return std::nullopt;
    const std::optional<int> zahl = leseZiffern(text.substr(position, buchstaben.size()));
    if (!zahl) nurZiffern = false;
    return zahl;
  };
  const std::optional<int> tag = lies("dd");
  const std::optional<int> monat = lies("MM");
  const std::optional<int> jahr = lies("yyyy");
  const std::optional<int> kurzesJahr = jahr ? std::nullopt : lies("yy");

  if (!nurZiffern) return false;
  // Without a month only a year on its own is accepted, not a day.
  if (!monat) return !tag && (jahr || kurzesJahr);
  // 29 February needs a year to be accepted.
  if (*monat == 2 && tag == 29) {
    return jahr ? istSchaltjahr(*jahr) : kurzesJahr && istSchaltjahr(ergaenzeJahrhundert(*kurzesJahr));
  }
  // February counts 28 days here, as the 29th is settled above. A missing day counts as 1, so the
  // month is still checked.
  return tag.value_or(1) >= 1 && tag.value_or(1) <= getTageImMonat(*monat, false);
}

}  // namespace queltorules_30_0
