/*
 * Checks MD5 against published digests and the random generator against its limits: interval ends,
 * excluded words and requests that no word can meet. The generator is one shared instance, so the
 * checks hold for whatever it draws.
 */
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "util/RandomGenerator.h"
#include "util/Strings.h"
#include "util/digest/MD5.h"

namespace tamo::util {
namespace {

using digest::MD5;

std::string hex(const MD5::Digest& digest) {
  std::string text;
  for (const std::uint8_t byte : digest) text += format(2, "%02x", byte);
  return text;
}

TEST(MD5, GivesTheDigestsOfRfc1321) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {replaceAll("########", "#", "1234567890"), "57edf4a22be3c955ac49da2e2107b67a"}};
  for (const auto& [input, expected] : cases) {
    MD5 md5;
    // Half goes through update and the rest through digest with an offset, so the 80-character
    // case also crosses a 64-byte block in pieces.
    const std::size_t half = input.size() / 2;
    md5.update(input.data(), half);
    EXPECT_EQ(hex(md5.digest(input.data(), half, input.size() - half)), expected);
  }
}

TEST(MD5, CountsItsPaddingAsInput) {
  MD5 twice;
  twice.finalize();
  MD5 once;
  // 0x80, zeros and a zero length are exactly the block that MD5 adds to empty input. Finalizing
  // twice therefore equals hashing this block as data.
  const std::array<std::uint8_t, 64> paddingOfNothing{0x80};
  once.update(paddingOfNothing.data(), paddingOfNothing.size());
  EXPECT_EQ(twice.compare(once), 1);
  EXPECT_EQ(twice.digest(), once.digest());
  EXPECT_EQ(twice.compare(once), 0);
}

TEST(RandomGenerator, DrawsFromAHalfOpenInterval) {
  RandomGenerator& random = RandomGenerator::getInstance();
  std::set<int> drawn;
  // With three possible values, 300 draws miss one with negligible probability.
  for (int i = 0; i < 300; ++i) drawn.insert(random.nextInt(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_THROW(random.nextInt(6, 6), std::range_error);
}

TEST(RandomGenerator, AvoidsExcludedWords) {
  RandomGenerator& random = RandomGenerator::getInstance();
  EXPECT_THAT(random.randomString(500), testing::MatchesRegex("[1-9A-NP-Z]{500}"));
  for (int i = 0; i < 50; ++i) {
    // Neither A nor B may follow an A, so A can only stand last.
    EXPECT_THAT(random.randomString(3, "AB", {"", "AA", "AB"}), testing::AnyOf("BBA", "BBB"));
  }
}

TEST(RandomGenerator, RefusesWhatItCouldNeverFinish) {
  RandomGenerator& random = RandomGenerator::getInstance();
  // AB is the only pair left. At length three, whatever follows AB forms BA or BB, so no word
  // exists.
  const std::set<std::string> onlyAb{"AA", "BA", "BB"};
  EXPECT_EQ(random.randomString(2, "AB", onlyAb), "AB");
  EXPECT_THROW(random.randomString(3, "AB", onlyAb), std::invalid_argument);
  EXPECT_THROW(random.randomString(0), std::invalid_argument);
  EXPECT_THROW(random.randomString(1, ""), std::invalid_argument);
}

}  // namespace
}  // namespace tamo::util
