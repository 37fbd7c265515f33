#pragma once

#include <string>
#include <string_view>

namespace queltorules_30_0 {

/// The text with the five XML markup characters written as entities.
std::string xmlEscape(std::string_view text);

}  // namespace queltorules_30_0
