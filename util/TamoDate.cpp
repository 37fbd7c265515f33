#include "util/TamoDate.h"

#include <algorithm>
#include <cstdio>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Strings.h"

namespace tamo::util {

// The date is read once more, so that it is never older than the time.
TamoDate::TamoDate() { setToday(); }

TamoDate::TamoDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) { parse(text); }

void TamoDate::parse(std::string_view text) {
  std::string datum;
  std::string zeit;
  splitAtFirst(" ", text, datum, zeit);
  SimpleDate::parse(datum);
  SimpleTime::parse(zeit.empty() ? "00:00:00" : zeit);
}

std::string TamoDate::toString() const { return SimpleTime::toString() + ' ' + SimpleDate::toString(); }

std::string TamoDate::format(std::string_view pattern) const {
  return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%T %F")));
}

std::int64_t TamoDate::toMilliseconds() const { return SimpleDate::toMilliseconds() + SimpleTime::toMilliseconds(); }

Zeitdifferenz TamoDate::difference(const TamoDate& other) const {
  const std::int64_t first = toMilliseconds();
  const std::int64_t second = other.toMilliseconds();
  // Unsigned, because the distance between two signed numbers can need the 64th bit.
  const std::uint64_t distance =
      static_cast<std::uint64_t>(std::max(first, second)) - static_cast<std::uint64_t>(std::min(first, second));
  const auto rest = static_cast<int>(distance % kMillisecondsPerDay);
  return {.nichtFrueher = first >= second ? 1 : 0,
          .tage = boost::numeric_cast<int>(distance / kMillisecondsPerDay),
          .stunden = rest / 3'600'000,
          .minuten = rest / 60'000 % 60,
          .sekunden = rest / 1000 % 60,
          .millisekunden = rest % 1000};
}

void TamoDate::add(int jahr, int monat, int tag, unsigned stunde, unsigned minute, unsigned sekunde,
                   unsigned millisekunde) {
  const int carry = SimpleTime::add(stunde, minute, sekunde, millisekunde);
  SimpleDate::moveBy(carry + dayNumberOf(jahr, monat, tag));
}

void TamoDate::subtract(int jahr, int monat, int tag, unsigned stunde, unsigned minute, unsigned sekunde,
                        unsigned millisekunde) {
  const int borrow = SimpleTime::subtract(stunde, minute, sekunde, millisekunde);
  SimpleDate::moveBy(borrow - dayNumberOf(jahr, monat, tag));
}

TamoDate TamoDate::operator+(int days) const {
  TamoDate result = *this;
  result.addDays(days);
  return result;
}

TamoDate TamoDate::operator-(int days) const {
  TamoDate result = *this;
  result.subtractDays(days);
  return result;
}

bool parseTimestamp(const std::string& text, TamoDate& out) {
  int jahr = 0;
  int monat = 0;
  int tag = 0;
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
  if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &jahr, &monat, &tag, &stunde, &minute, &sekunde) == EOF) {
    return false;
  }
  static_cast<SimpleDate&>(out) = SimpleDate(jahr, monat, tag);
  static_cast<SimpleTime&>(out) = SimpleTime(stunde, minute, sekunde, 0);
  return true;
}

}  // namespace tamo::util
