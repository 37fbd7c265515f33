/*
 * Turns the list of words into a set, which drops duplicates, and leaves the drawing to the shared
 * generator.
 */
#include "comp/tamooxa2/RandomCode.h"

#include <set>

#include "util/RandomGenerator.h"

namespace tamo::oxa2 {

std::string randomCode(const std::list<std::string>& excludedWords) {
  const std::set<std::string> excluded(excludedWords.begin(), excludedWords.end());
  return util::RandomGenerator::getInstance().randomString(3, excluded);
}

}  // namespace tamo::oxa2
