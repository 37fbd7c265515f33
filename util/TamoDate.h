#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace tamo::util {

/// The distance between two points in time, without its sign.
struct Zeitdifferenz {
  int nichtFrueher = 1;  ///< 0 when the first point lies before the second
  int tage = 0;
  int stunden = 0;
  int minuten = 0;
  int sekunden = 0;
  int millisekunden = 0;
};

/// A date with a time of day, in no particular time zone.
class TamoDate : public SimpleDate, public SimpleTime {
 public:
  /// Now, in local time.
  TamoDate();
  explicit TamoDate(std::string_view text);

  /// Reads "dd.mm.yyyy hh:mm:ss"; the time may be left out. Throws boost::bad_lexical_cast.
  void parse(std::string_view text);

  /// HH:MM:SS dd.mm.yyyy
  std::string toString() const;

  /// Replaces %c by toString(), and the directives of both bases.
  std::string format(std::string_view pattern) const;

  std::int64_t toMilliseconds() const;

  /// Throws boost::numeric::positive_overflow when the days do not fit an int.
  Zeitdifferenz difference(const TamoDate& other) const;

  void add(int jahr, int monat, int tag, unsigned stunde, unsigned minute, unsigned sekunde, unsigned millisekunde);
  void subtract(int jahr, int monat, int tag, unsigned stunde, unsigned minute, unsigned sekunde,
                unsigned millisekunde);
  TamoDate operator+(int days) const;
  TamoDate operator-(int days) const;

  bool operator==(const TamoDate& other) const { return toMilliseconds() == other.toMilliseconds(); }
  std::strong_ordering operator<=>(const TamoDate& other) const { return toMilliseconds() <=> other.toMilliseconds(); }
};

/// Reads yyyymmddhhmmss as far as it goes and sets the remaining fields to 0; validates nothing. False, with `out`
/// untouched, only for a text of nothing but white space.
bool parseTimestamp(const std::string& text, TamoDate& out);

}  // namespace tamo::util
