#include "util/SimpleTime.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "util/Clock.h"
#include "util/Conversion.h"
#include "util/Strings.h"

namespace tamo::util {
namespace {

std::string padded(unsigned number, std::size_t width) { return padLeft(toString(number), width, '0'); }

unsigned zeroUnlessBelow(unsigned limit, unsigned value) { return value < limit ? value : 0; }

unsigned onTwelveHourClock(unsigned stunde) {
  if (stunde == 0) return 12;
  return stunde > 12 && stunde < 24 ? stunde - 12 : stunde;
}

}  // namespace

SimpleTime::SimpleTime() { setNow(); }

void SimpleTime::setNow() {
  const std::tm now = localTimeNow();
  TimeOfDay precise;
  getTimeOfDay(&precise, nullptr);
  *this = SimpleTime(now.tm_hour, now.tm_min, now.tm_sec, precise.microseconds / 1000);
}

void SimpleTime::parse(std::string_view text) {
  std::string rest(text);
  const int sekunde = fromString<int>(takeLastToken(rest, ':'));
  const int minute = fromString<int>(takeLastToken(rest, ':'));
  *this = SimpleTime(fromString<int>(takeRight(rest, 2)), minute, sekunde, 0);
}

std::string SimpleTime::toString() const { return format("%T"); }

std::string SimpleTime::format(std::string_view pattern) const {
  const std::string stunde = padded(stunde_, 2);
  const std::string stundeVonZwoelf = padded(onTwelveHourClock(stunde_), 2);
  const std::string minute = padded(minute_, 2);
  const std::string sekunde = padded(sekunde_, 2);
  const std::string tageshaelfte = stunde_ < 12 ? "am" : "pm";
  const std::pair<const char*, std::string> directives[] = {
      {"%H", stunde},
      {"%I", stundeVonZwoelf},
      {"%M", minute},
      {"%p", tageshaelfte},
      {"%r", stundeVonZwoelf + ':' + minute + ':' + sekunde + ' ' + tageshaelfte},
      {"%R", stunde + ':' + minute},
      {"%S", sekunde},
      {"%T", stunde + ':' + minute + ':' + sekunde},
      {"%X", padded(millisekunde_, 3)},
  };
  std::string text(pattern);
  for (const auto& [directive, value] : directives) text = replaceAll(text, directive, value);
  return text;
}

std::int64_t SimpleTime::millisecondsOf(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde) {
  return std::int64_t{secondsOf(stunde, minute, sekunde)} * 1000 + millisekunde;
}

unsigned SimpleTime::secondsOf(unsigned stunde, unsigned minute, unsigned sekunde) {
  return 3600 * zeroUnlessBelow(24, stunde) + 60 * zeroUnlessBelow(60, minute) + zeroUnlessBelow(60, sekunde);
}

void SimpleTime::setFromMilliseconds(std::int64_t milliseconds) {
  splitMilliseconds(milliseconds, stunde_, minute_, sekunde_, millisekunde_);
}

void SimpleTime::setFromSeconds(unsigned seconds) { setFromMilliseconds(std::int64_t{seconds} * 1000); }

void SimpleTime::splitMilliseconds(std::int64_t milliseconds, unsigned& stunde, unsigned& minute, unsigned& sekunde,
                                   unsigned& millisekunde) {
  if (milliseconds < 0 || milliseconds >= kMillisecondsPerDay) milliseconds = 0;
  splitSeconds(static_cast<unsigned>(milliseconds / 1000), stunde, minute, sekunde);
  millisekunde = static_cast<unsigned>(milliseconds % 1000);
}

void SimpleTime::splitSeconds(unsigned seconds, unsigned& stunde, unsigned& minute, unsigned& sekunde) {
  seconds = zeroUnlessBelow(kMillisecondsPerDay / 1000, seconds);
  stunde = seconds / 3600;
  minute = seconds / 60 % 60;
  sekunde = seconds % 60;
}

std::int64_t SimpleTime::daysToMilliseconds(std::int64_t days) {
  // Leaves room to add any time of day.
  constexpr std::int64_t kMostDays =
      (std::numeric_limits<std::int64_t>::max() - std::numeric_limits<unsigned>::max()) / kMillisecondsPerDay - 1;
  if (days > kMostDays || days < -kMostDays)
    throw std::overflow_error("Zu viele Tage fuer eine Angabe in Millisekunden");
  return days * kMillisecondsPerDay;
}

int SimpleTime::add(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde) {
  return moveBy(millisecondsOf(stunde, minute, sekunde, millisekunde));
}

int SimpleTime::subtract(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde) {
  return moveBy(-millisecondsOf(stunde, minute, sekunde, millisekunde));
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& span) {
  moveBy(span.toMilliseconds());
  return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& span) {
  moveBy(-span.toMilliseconds());
  return *this;
}

int SimpleTime::moveBy(std::int64_t milliseconds) {
  const std::int64_t sum = toMilliseconds() + milliseconds;
  const std::int64_t days = sum / kMillisecondsPerDay - (sum % kMillisecondsPerDay < 0 ? 1 : 0);
  setFromMilliseconds(sum - days * kMillisecondsPerDay);
  return static_cast<int>(days);
}

}  // namespace tamo::util
