#pragma once

#include <cstdint>
#include <ctime>

namespace tamo::util {

/// Time since 1970-01-01 UTC.
struct TimeOfDay {
  std::int64_t seconds = 0;
  std::int32_t microseconds = 0;
};

struct TimeZone {
  int minutesWest = 0;  ///< of Greenwich, in standard time
  bool hasDaylightSaving = false;
};

/// Fills each record that is not null. Always returns 0.
int getTimeOfDay(TimeOfDay* time, TimeZone* zone);

/// Converts a file time, which counts 100 ns from 1601, when neither pointer is null. Always returns 0.
int fileTimeToTimeOfDay(TimeOfDay* time, const std::uint64_t* fileTime);

/// The system clock, broken down in the local time zone.
std::tm localTimeNow();

}  // namespace tamo::util
