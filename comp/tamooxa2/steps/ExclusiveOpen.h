#pragma once

#include <string>

namespace tamo::oxa2 {

/// Whether the existing file can be opened for reading and writing while nobody else has it open. Where the system
/// does not tell, as for another user's file, only a lock that someone holds counts as open.
bool canOpenExclusively(const std::string& path);

}  // namespace tamo::oxa2
