#include "util/SimpleDate.h"

#include <algorithm>
#include <array>
#include <utility>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Clock.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/SimpleTime.h"
#include "util/Strings.h"

namespace tamo::util {
namespace {

std::int64_t daysBeforeYear(std::int64_t jahr) {
  const std::int64_t years = jahr - 1;
  return 365 * years + years / 4 - years / 100 + years / 400;
}

std::string padded(int number, std::size_t width) { return padNumber(toString(number), width); }

}  // namespace

SimpleDate::SimpleDate() { setToday(); }

void SimpleDate::setToday() {
  const std::tm now = localTimeNow();
  *this = {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

void SimpleDate::parse(std::string_view text) {
  std::string rest(text);
  const int tag = fromString<int>(nextToken(rest, '.'));
  const int monat = fromString<int>(nextToken(rest, '.'));
  *this = {fromString<int>(rest), monat, tag};
}

std::string SimpleDate::toString() const { return format("%F"); }

std::string SimpleDate::format(std::string_view pattern) const {
  const std::string tag = padded(tag_, 2);
  const std::string monat = padded(monat_, 2);
  const std::string kurzjahr = padded(jahr_ % 100, 2);
  const std::string jahr = padded(jahr_, 4);
  const std::pair<const char*, std::string> directives[] = {
      {"%C", padded(jahr_ / 100, 2)},
      {"%d", tag},
      {"%D", tag + '.' + monat + '.' + kurzjahr},
      {"%e", util::toString(monat_)},
      {"%F", tag + '.' + monat + '.' + jahr},
      {"%m", monat},
      {"%y", kurzjahr},
      {"%Y", jahr},
  };
  std::string text(pattern);
  for (const auto& [directive, value] : directives) text = replaceAll(text, directive, value);
  return text;
}

std::int64_t SimpleDate::dayNumberOf(int jahr, int monat, int tag) {
  return daysBeforeYear(jahr) + daysBeforeMonth(monat, jahr) + tag;
}

std::int64_t SimpleDate::millisecondsOf(int jahr, int monat, int tag) {
  return SimpleTime::daysToMilliseconds(dayNumberOf(jahr, monat, tag));
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
  setFromDayNumber(SimpleTime::millisecondsToDays(milliseconds));
}

int SimpleDate::dayOfYear() const { return boost::numeric_cast<int>(toDayNumber() - daysBeforeYear(jahr_)); }

int SimpleDate::daysBeforeMonth(int monat, int jahr) {
  constexpr std::array kRunningTotals{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  return kRunningTotals[std::clamp(monat, 1, 13) - 1] + (monat > 2 && isLeapYear(jahr) ? 1 : 0);
}

int SimpleDate::monthOfDayOfYear(int tagImJahr, int jahr) {
  int monat = 1;
  while (monat < 12 && daysBeforeMonth(monat + 1, jahr) < tagImJahr) ++monat;
  return monat;
}

bool SimpleDate::isLeapYear(int jahr) { return jahr >= 1 && jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0); }

SimpleDate& SimpleDate::moveBy(std::int64_t days) {
  setFromDayNumber(toDayNumber() + days);
  return *this;
}

void SimpleDate::setFromDayNumber(std::int64_t dayNumber) {
  constexpr std::int64_t kDaysIn400Years = 146'097;
  std::int64_t jahr = dayNumber * 400 / kDaysIn400Years + 2;  // never too low
  while (daysBeforeYear(jahr) >= dayNumber) --jahr;
  const auto tagImJahr = static_cast<int>(dayNumber - daysBeforeYear(jahr));
  jahr_ = boost::numeric_cast<int>(jahr);
  monat_ = monthOfDayOfYear(tagImJahr, jahr_);
  tag_ = tagImJahr - daysBeforeMonth(monat_, jahr_);
}

}  // namespace tamo::util
