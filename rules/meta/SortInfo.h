#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/values/TypesafeEnum.h"

namespace queltorules_30_0 {

/// Every number but 0 sorts descending.
struct SortOrder_def {
  enum Wert : std::int32_t { Aufsteigend = 0, Absteigend = 1 };
};
using SortOrder = TypesafeEnum<SortOrder_def>;

/// The fields that order the instances of a container, most significant first; names are relative to the container.
using Sortierung = std::vector<std::pair<std::string, SortOrder>>;

/// By container path.
using SortInfo = std::map<std::string, Sortierung>;

}  // namespace queltorules_30_0
