#pragma once

#include <list>
#include <string>

namespace tamo::oxa2 {

/// Three random digits and capital letters, without 0 and O, in which none of the words occurs. Not for secrets.
/// Throws std::invalid_argument when the words leave no such code.
std::string randomCode(const std::list<std::string>& excludedWords);

}  // namespace tamo::oxa2
