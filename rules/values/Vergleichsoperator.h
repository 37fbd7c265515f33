#pragma once

#include <cstdint>

namespace queltorules_30_0 {

/// The comparisons that generated rules ask for. The codes 6 and 7 mean nothing.
enum Vergleichsoperator : std::int32_t {
  Groesser = 0,
  Ungleich = 1,
  Kleiner = 2,
  Gleich = 3,
  GroesserGleich = 4,
  KleinerGleich = 5,
  // Numbers only: the two differ by more than the tolerance, in either direction.
  AbweichungUeber10 = 8,
  AbweichungUeber5 = 9,
  AbweichungUeber2 = 10,
  AbweichungUeber1 = 11,
  // Pattern tests only.
  PasstNicht = 12,
};

}  // namespace queltorules_30_0
