#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace queltorules_30_0 {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map with text keys that can be searched with a string_view, without building a key.
template <typename Wert>
using TextMap = std::unordered_map<std::string, Wert, TextHash, std::equal_to<>>;

}  // namespace queltorules_30_0
