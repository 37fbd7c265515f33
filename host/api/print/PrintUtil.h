#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamo::print2 {

/// Appends the pieces of `text` that lie between any of the `trenner` bytes; empty pieces are left out.
inline void PrintUtil_splitStringX(std::string_view text, std::string_view trenner, std::vector<std::string>& teile) {
  for (auto anfang = text.find_first_not_of(trenner); anfang != text.npos;) {
    const auto ende = text.find_first_of(trenner, anfang);
    teile.emplace_back(text.substr(anfang, ende - anfang));
    anfang = text.find_first_not_of(trenner, ende);
  }
}

}  // namespace tamo::print2
