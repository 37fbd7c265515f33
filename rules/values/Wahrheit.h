#pragma once

#include <cstdint>

namespace queltorules_30_0 {

/// The outcome of a condition over a filing that may be incomplete. A rule fires unless its condition is Falsch.
enum Wahrheit : std::int32_t {
  Wahr = 0,
  WahrSolangeOffen = 1,  // a value that is still missing could make it false
  Falsch = 2,            // also: cannot be decided
};

}  // namespace queltorules_30_0
