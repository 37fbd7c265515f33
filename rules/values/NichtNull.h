#pragma once

#include <stdexcept>
#include <string>

namespace queltorules_30_0 {

/// Passes on a pointer argument that must be given; std::invalid_argument, with the argument's name, for null.
template <typename T>
T* nichtNull(T* zeiger, const char* name) {
  if (!zeiger) throw std::invalid_argument(std::string("Der Parameter '") + name + "' darf nicht null sein.");
  return zeiger;
}

}  // namespace queltorules_30_0
