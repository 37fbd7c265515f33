/*
 * Answers durations, date parts and month shifts for calendar dates. Both calculations that return
 * a number first ask ersatzwert for a replacement answer and touch the calendar only when there is
 * none. Durations are counted in months by shifting the start with addiereMonate, so its month-end
 * rule also decides when a month is complete. Years follow from the whole months.
 */
#include "rules/values/OXADate.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;

/// The answer when one of the dates gives nothing to compute with.
std::optional<OXARationalNumber> ersatzwert(const OXADate& a, const OXADate& b) {
  if (a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant()) return OXARationalNumber::nichtRelevant();
  if (a.wertFehlt() || b.wertFehlt()) return OXARationalNumber::leeresFeld();
  if (a.getDatum().is_special() || b.getDatum().is_special()) return OXARationalNumber(RationalNumber(0));
  return std::nullopt;
}

int monatsnummer(date datum) { return datum.year() * 12 + datum.month() - 1; }

int volleMonate(date von, date bis) {
  // Counting from the earlier date makes swapped arguments differ only in sign.
  if (bis < von) return -volleMonate(bis, von);
  const int monate = monatsnummer(bis) - monatsnummer(von);
  // Month numbers ignore the day, so the difference is one too high when the shifted start
  // overshoots: 31 January to 27 February differs by 1, yet no month is complete.
  return addiereMonate(von, monate) > bis ? monate - 1 : monate;
}

OXARationalNumber waehle(Zeiteinheit einheit, std::int64_t tage, std::int64_t monate, std::int64_t jahre) {
  switch (einheit) {
    case Zeiteinheit::Tag:
      return OXARationalNumber(tage);
    case Zeiteinheit::Monat:
      return OXARationalNumber(monate);
    case Zeiteinheit::Jahr:
      return OXARationalNumber(jahre);
  }
  throw std::invalid_argument("Unbekannte Zeiteinheit " + std::to_string(static_cast<int>(einheit)));
}

}  // namespace

OXARationalNumber dauer(const OXADate& a, const OXADate& b, Zeiteinheit einheit) {
  if (const auto ersatz = ersatzwert(a, b)) return *ersatz;
  const int monate = volleMonate(a.getDatum(), b.getDatum());
  // The division truncates toward zero, so -13 months are -1 year.
  return waehle(einheit, (b.getDatum() - a.getDatum()).days(), monate, monate / 12);
}

OXARationalNumber getTeil(const OXADate& datum, Zeiteinheit teil) {
  if (const auto ersatz = ersatzwert(datum, datum)) return *ersatz;
  const auto teile = datum.getDatum().year_month_day();
  return waehle(teil, teile.day, teile.month, teile.year);
}

date addiereMonate(date datum, int monate) {
  if (datum.is_special()) return datum;
  // Widened so that a large shift cannot overflow. January 2024 is number 24288; one month on,
  // 24289 / 12 gives 2024 and 24289 % 12 + 1 gives February.
  const std::int64_t nummer = std::int64_t{monatsnummer(datum)} + monate;
  // Clamped so that a year outside the calendar is still outside it after narrowing.
  const auto jahr = static_cast<unsigned short>(std::clamp<std::int64_t>(nummer / 12, 0, 10000));
  const date letzter = date(jahr, static_cast<unsigned short>(nummer % 12 + 1), 1).end_of_month();
  return {letzter.year(), letzter.month(), std::min(datum.day(), letzter.day())};
}

}  // namespace queltorules_30_0
