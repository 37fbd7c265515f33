#pragma once

#include "host/cli/Console.h"
#include "host/cli/Options.h"

namespace tamo::host {

enum ExitStatus : int {
  Success = 0,
  FilingHasErrors = 1,
  Failure = 2,
};

/// Loads the plugin and does what the options ask. Whatever goes wrong, in the plugin too, is thrown as a HostError.
ExitStatus runCommand(const Options& options, Console& console);

}  // namespace tamo::host
