#include "util/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>

#include <boost/random/uniform_int_distribution.hpp>
#include <unistd.h>

#include "util/Strings.h"
#include "util/TamoDate.h"
#include "util/digest/MD5.h"

namespace tamo::util {
namespace {

using Words = std::set<std::string>;

/// The endings that texts can have after one more character. An ending is kept only as far as it could still grow
/// into an excluded word.
Words nextEndings(const Words& endings, std::string_view alphabet, const Words& excluded) {
  Words next;
  for (const std::string& ending : endings) {
    for (const char character : alphabet) {
      std::string text = ending + character;
      const auto endsText = [&text](const std::string& word) { return !word.empty() && text.ends_with(word); };
      const auto continuesText = [&text](const std::string& word) { return word.starts_with(text); };
      if (std::ranges::any_of(excluded, endsText)) continue;
      while (!text.empty() && std::ranges::none_of(excluded, continuesText)) text.erase(0, 1);
      next.insert(text);
    }
  }
  return next;
}

bool textExists(std::size_t length, std::string_view alphabet, const Words& excluded) {
  Words endings{""};
  for (std::size_t i = 0; i < length; ++i) {
    Words next = nextEndings(endings, alphabet, excluded);
    if (next == endings) break;
    endings = std::move(next);
  }
  return !endings.empty();
}

}  // namespace

RandomGenerator& RandomGenerator::getInstance() {
  static RandomGenerator instance;
  return instance;
}

std::uint32_t RandomGenerator::createSeed() {
  digest::MD5 md5;
  const auto mixIn = [&md5](const auto& value) { md5.digest(&value, 0, sizeof value); };
  mixIn(TamoDate().toMilliseconds());
  mixIn(static_cast<std::int32_t>(getpid()));
  mixIn(static_cast<std::int32_t>(std::clock()));
  mixIn(std::array<std::int32_t, 3>{std::rand(), std::rand(), std::rand()});

  const digest::MD5::Digest bytes = md5.digest();
  std::uint32_t seed = 0;
  for (int i = 0; i < 4; ++i) seed |= std::uint32_t{bytes[i]} << (8 * i);
  return seed;
}

int RandomGenerator::nextInt() {
  return boost::random::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(engine_);
}

int RandomGenerator::nextInt(int min, int max) {
  if (min >= max) throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
  return boost::random::uniform_int_distribution<int>(min, max - 1)(engine_);
}

std::string RandomGenerator::randomString(std::size_t length, std::string_view alphabet, const Words& excluded) {
  if (length == 0 || !textExists(length, alphabet, excluded)) {
    throw std::invalid_argument("Aus diesem Alphabet laesst sich kein Zufallstext dieser Laenge bilden");
  }
  const boost::random::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
  std::string text;
  while (text.size() < length) {
    while (text.size() < length) text += alphabet[index(engine_)];
    for (const std::string& word : excluded) text = eraseAll(text, word);
  }
  return text;
}

}  // namespace tamo::util
