#pragma once

#include <stdexcept>

#include "host/api/Export.h"

namespace tamo::host {

/// A failure of the host itself. Unlike all other text, its message is ready for the terminal: one line of UTF-8, with
/// file names as the caller gave them.
class TAMO_EXPORT HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tamo::host
