#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/Export.h"

/// Between the plugin's ISO-8859-15 and the UTF-8 of terminal, command line and data file.
namespace tamo::host {

TAMO_EXPORT std::string toUtf8(std::string_view text);

/// Nothing when the text is no UTF-8, or has a character that ISO-8859-15 lacks.
TAMO_EXPORT std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace tamo::host
