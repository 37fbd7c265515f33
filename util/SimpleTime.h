#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamo::util {

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

/// A time of day. Nothing validates the fields, but an hour, minute or second out of its range counts as 0 in
/// arithmetic and comparison.
class SimpleTime {
 public:
  /// Now, in local time.
  SimpleTime();
  SimpleTime(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde)
      : millisekunde_(millisekunde), sekunde_(sekunde), minute_(minute), stunde_(stunde) {}
  virtual ~SimpleTime() = default;

  unsigned getStunde() const { return stunde_; }
  unsigned getMinute() const { return minute_; }
  unsigned getSekunde() const { return sekunde_; }
  unsigned getMillisekunde() const { return millisekunde_; }
  void setStunde(unsigned stunde) { stunde_ = stunde; }
  void setMinute(unsigned minute) { minute_ = minute; }
  void setSekunde(unsigned sekunde) { sekunde_ = sekunde; }
  void setMillisekunde(unsigned millisekunde) { millisekunde_ = millisekunde; }
  void setNow();

  /// Reads hh:mm:ss from the end of the text. Throws boost::bad_lexical_cast for a part that is no number.
  void parse(std::string_view text);

  /// HH:MM:SS
  std::string toString() const;

  /// Replaces %H, %I, %M, %S, %p, %r, %R and %T as strftime does in English, and %X by the millisecond.
  std::string format(std::string_view pattern) const;

  /// Counted from midnight.
  std::int64_t toMilliseconds() const { return millisecondsOf(stunde_, minute_, sekunde_, millisekunde_); }
  unsigned toSeconds() const { return secondsOf(stunde_, minute_, sekunde_); }
  static std::int64_t millisecondsOf(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde);
  static unsigned secondsOf(unsigned stunde, unsigned minute, unsigned sekunde);

  /// In these four, a value outside one day gives midnight.
  void setFromMilliseconds(std::int64_t milliseconds);
  void setFromSeconds(unsigned seconds);
  static void splitMilliseconds(std::int64_t milliseconds, unsigned& stunde, unsigned& minute, unsigned& sekunde,
                                unsigned& millisekunde);
  static void splitSeconds(unsigned seconds, unsigned& stunde, unsigned& minute, unsigned& sekunde);

  /// Throws std::overflow_error when the result does not fit.
  static std::int64_t daysToMilliseconds(std::int64_t days);
  static std::int64_t millisecondsToDays(std::int64_t milliseconds) { return milliseconds / kMillisecondsPerDay; }

  /// Wraps around midnight and returns the days carried, which for subtract are 0 or negative.
  int add(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde);
  int subtract(unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde);

  SimpleTime& operator+=(const SimpleTime& span);
  SimpleTime& operator-=(const SimpleTime& span);
  SimpleTime operator+(const SimpleTime& span) const { return SimpleTime(*this) += span; }
  SimpleTime operator-(const SimpleTime& span) const { return SimpleTime(*this) -= span; }

  bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
  std::strong_ordering operator<=>(const SimpleTime& other) const {
    return toMilliseconds() <=> other.toMilliseconds();
  }

 private:
  int moveBy(std::int64_t milliseconds);

  unsigned millisekunde_ = 0;
  unsigned sekunde_ = 0;
  unsigned minute_ = 0;
  unsigned stunde_ = 0;
};

}  // namespace tamo::util
