/*
 * Brings the system clock and file times to seconds and microseconds since 1970.
 */
#include "util/Clock.h"

#include <chrono>

namespace tamo::util {
namespace {

// Division truncates towards zero, so before 1970 both parts can be negative: -1,500,000 gives -1
// and -500,000.
TimeOfDay splitMicroseconds(std::int64_t sinceEpoch) {
  constexpr std::int64_t kPerSecond = 1'000'000;
  return {sinceEpoch / kPerSecond, static_cast<std::int32_t>(sinceEpoch % kPerSecond)};
}

}  // namespace

int getTimeOfDay(TimeOfDay* time, TimeZone* zone) {
  if (time != nullptr) {
    *time = splitMicroseconds(std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
  }
  if (zone != nullptr) {
    // Sets the globals timezone and daylight that are read next.
    tzset();
    *zone = {static_cast<int>(timezone / 60), daylight != 0};
  }
  return 0;
}

int fileTimeToTimeOfDay(TimeOfDay* time, const std::uint64_t* fileTime) {
  // The unsigned difference wraps for times before 1970, and the cast to signed turns it into the
  // right negative number.
  constexpr std::uint64_t kEpochAsFileTime = 116'444'736'000'000'000;
  if (time != nullptr && fileTime != nullptr) {
    *time = splitMicroseconds(static_cast<std::int64_t>(*fileTime - kEpochAsFileTime) / 10);
  }
  return 0;
}

std::tm localTimeNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace tamo::util
