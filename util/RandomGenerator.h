#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <boost/random/mersenne_twister.hpp>

namespace tamo::util {

/// The process's source of random numbers. Not for secrets, and not for two threads at once.
class RandomGenerator {
 public:
  /// Has neither the digit 0 nor the letter O, which readers confuse.
  static constexpr std::string_view kDefaultAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

  static RandomGenerator& getInstance();

  /// Mixes the time, the process id, the processor time and rand().
  static std::uint32_t createSeed();

  /// Any int that is not negative.
  int nextInt();

  /// min <= value < max. Throws std::range_error when there is no such value.
  int nextInt(int min, int max);

  /// A text in which no excluded word occurs. Throws std::invalid_argument when the length is 0 or no such text exists.
  std::string randomString(std::size_t length, std::string_view alphabet = kDefaultAlphabet,
                           const std::set<std::string>& excluded = {});
  std::string randomString(std::size_t length, const std::set<std::string>& excluded) {
    return randomString(length, kDefaultAlphabet, excluded);
  }

 private:
  RandomGenerator() : engine_(createSeed()) {}

  boost::random::mt19937 engine_;
};

}  // namespace tamo::util
