#pragma once

#include <string_view>

#include "rules/verify/IDefdatenSteuernummer.h"

namespace queltorules_30_0 {

/// Whether the last of a tax number's thirteen digits is its check digit; false under an unknown method. Throws a
/// std::runtime_error unless there are twelve factors and, where the method has them, twelve summands.
bool stimmtPruefziffer(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& definition);

}  // namespace queltorules_30_0
