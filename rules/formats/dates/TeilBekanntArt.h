#pragma once

namespace queltorules_30_0 {

/// Which parts of a date may be given as zeros. Each kind includes those before it.
enum TeilBekanntArt : int {
  Bekannt = 0,
  TagOptional = 1,
  MonatOptional = 2,
  JahrOptional = 3,
};

}  // namespace queltorules_30_0
