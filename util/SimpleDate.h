#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamo::util {

/// A day of the proleptic Gregorian calendar, in which 01.01.0001 has the day number 1. Nothing validates the fields:
/// the 40th of a month simply counts on into the next.
class SimpleDate {
 public:
  /// Today, in local time.
  SimpleDate();
  SimpleDate(int jahr, int monat, int tag) : jahr_(jahr), monat_(monat), tag_(tag) {}
  virtual ~SimpleDate() = default;

  int getJahr() const { return jahr_; }
  int getMonat() const { return monat_; }
  int getTag() const { return tag_; }
  void setJahr(int jahr) { jahr_ = jahr; }
  void setMonat(int monat) { monat_ = monat; }
  void setTag(int tag) { tag_ = tag; }
  void setToday();

  /// Reads dd.mm.yyyy. Throws boost::bad_lexical_cast for a part that is no number.
  void parse(std::string_view text);

  /// dd.mm.yyyy
  std::string toString() const;

  /// Replaces %d, %m, %y, %Y, %C (century), %D (dd.mm.yy), %F (dd.mm.yyyy) and %e (month without a leading zero).
  std::string format(std::string_view pattern) const;

  std::int64_t toDayNumber() const { return dayNumberOf(jahr_, monat_, tag_); }
  static std::int64_t dayNumberOf(int jahr, int monat, int tag);

  /// The day number in milliseconds. Throws std::overflow_error for a year beyond about 292 million.
  std::int64_t toMilliseconds() const { return millisecondsOf(jahr_, monat_, tag_); }
  static std::int64_t millisecondsOf(int jahr, int monat, int tag);
  void setFromMilliseconds(std::int64_t milliseconds);

  int dayOfYear() const;
  static int daysBeforeMonth(int monat, int jahr);
  static int monthOfDayOfYear(int tagImJahr, int jahr);
  static bool isLeapYear(int jahr);

  void addDays(int days) { moveBy(days); }
  void subtractDays(int days) { moveBy(-std::int64_t{days}); }

  /// Moves by the day number of the given date, so (1, 1, n) is a span of n days.
  void add(int jahr, int monat, int tag) { moveBy(dayNumberOf(jahr, monat, tag)); }
  void subtract(int jahr, int monat, int tag) { moveBy(-dayNumberOf(jahr, monat, tag)); }

  SimpleDate& operator+=(int days) { return moveBy(days); }
  SimpleDate& operator-=(int days) { return moveBy(-std::int64_t{days}); }
  SimpleDate& operator+=(const SimpleDate& span) { return moveBy(span.toDayNumber()); }
  SimpleDate& operator-=(const SimpleDate& span) { return moveBy(-span.toDayNumber()); }
  SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
  SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
  SimpleDate operator+(const SimpleDate& span) const { return SimpleDate(*this) += span; }
  SimpleDate operator-(const SimpleDate& span) const { return SimpleDate(*this) -= span; }

  bool operator==(const SimpleDate& other) const { return toDayNumber() == other.toDayNumber(); }
  std::strong_ordering operator<=>(const SimpleDate& other) const { return toDayNumber() <=> other.toDayNumber(); }

 protected:
  SimpleDate& moveBy(std::int64_t days);

 private:
  void setFromDayNumber(std::int64_t dayNumber);

  int jahr_ = 0;
  int monat_ = 0;
  int tag_ = 0;
};

}  // namespace tamo::util
