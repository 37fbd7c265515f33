#pragma once

#include <ostream>
#include <string>

namespace tamo::oxa2 {

namespace PrintUtils {

inline std::ostream& schreibeFehlercode(std::ostream& aus, int code) {
  return aus << "tamo_fehlercode: [" << std::to_string(code) << ']';
}

}  // namespace PrintUtils

/// A result code as part of a log line.
struct Fehlercode {
  int code;
};

inline std::ostream& operator<<(std::ostream& aus, Fehlercode fehler) {
  return PrintUtils::schreibeFehlercode(aus, fehler.code);
}

}  // namespace tamo::oxa2
