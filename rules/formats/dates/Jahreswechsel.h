#pragma once

namespace queltorules_30_0 {

/// How a range of dates without years is read when its end comes earlier in the year than its start.
enum Jahreswechsel : int {
  KeinJahreswechsel = 0,
  EndeImFolgejahr = 1,
  BeginnImVorjahr = 2,
};

}  // namespace queltorules_30_0
