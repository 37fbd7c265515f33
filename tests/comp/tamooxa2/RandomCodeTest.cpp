/*
 * Makes a random result predictable by excluding every character but one.
 */
#include <gtest/gtest.h>

#include "comp/tamooxa2/RandomCode.h"

namespace tamo::oxa2 {
namespace {

TEST(RandomCode, HasThreeCharactersAndNoExcludedWord) {
  std::list<std::string> allButZ;
  // Each excluded word is a single character, so a code that contains it anywhere is ruled out. 0
  // and O are not in the list, so the expected result also shows that they are not drawn.
  for (const char character : std::string("123456789ABCDEFGHIJKLMNPQRSTUVWXY")) allButZ.emplace_back(1, character);
  EXPECT_EQ(randomCode(allButZ), "ZZZ");
}

}  // namespace
}  // namespace tamo::oxa2
