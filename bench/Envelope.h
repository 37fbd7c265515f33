#pragma once

#include <string>

namespace tamo::bench {

/// Writes an envelope of sound advance returns with 24 fields each, which differ in ticket, period and amounts.
/// Throws std::runtime_error when the file cannot be written.
void writeEnvelope(const std::string& path, int returns);

}  // namespace tamo::bench
