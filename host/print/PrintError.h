#pragma once

#include <stdexcept>
#include <string>

#include "host/api/ResultCode.h"

namespace tamo::print2 {

/// Ends a printout; the engine logs the message and answers the code.
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const std::string& message, int code = plugin2::iface::GeneralError)
      : std::runtime_error(message), code_(code) {}

  int getCode() const { return code_; }

 private:
  int code_;
};

}  // namespace tamo::print2
