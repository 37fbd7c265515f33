#pragma once

#include <string>
#include <vector>

namespace tamo::bench {

/// Runs a program to its end with its output discarded, and returns its peak resident memory in MB.
/// Throws std::runtime_error unless it ends with status 0.
double runProcess(std::vector<std::string> commandLine);

}  // namespace tamo::bench
