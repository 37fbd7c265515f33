#pragma once

#include <cstdio>
#include <string>

#include "host/api/Export.h"

namespace tamo::host {

/// All bytes of a file, or the rest of a stream that the message calls `name`. Both throw HostError.
TAMO_EXPORT std::string readFile(const std::string& path);
TAMO_EXPORT std::string readAll(std::FILE* stream, const std::string& name);

}  // namespace tamo::host
