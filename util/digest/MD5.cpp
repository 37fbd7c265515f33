#include "util/digest/MD5.h"

#include <bit>
#include <cmath>
#include <span>

namespace tamo::digest {
namespace {

constexpr int kSteps = 64;

const std::array<std::uint32_t, kSteps>& sines() {
  static const auto table = [] {
    std::array<std::uint32_t, kSteps> values{};
    for (int i = 0; i < kSteps; ++i) values[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1)), 32));
    return values;
  }();
  return table;
}

/// What sets the four rounds of 16 steps apart.
struct Round {
  std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
  int firstWord;
  int wordStride;
  std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

void MD5::update(const void* bytes, std::size_t offset, std::size_t length) {
  for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes) + offset, length)) add(byte);
}

void MD5::finalize() {
  const std::uint64_t bitCount = byteCount_ * 8;
  add(0x80);
  while (byteCount_ % block_.size() != block_.size() - sizeof bitCount) add(0);
  for (int shift = 0; shift < 64; shift += 8) add(static_cast<std::uint8_t>(bitCount >> shift));
  for (std::size_t i = 0; i < digest_.size(); ++i) digest_[i] = static_cast<std::uint8_t>(chain_[i / 4] >> (i % 4 * 8));
}

MD5::Digest MD5::digest() {
  finalize();
  return digest_;
}

MD5::Digest MD5::digest(const void* bytes, std::size_t offset, std::size_t length) {
  update(bytes, offset, length);
  return digest();
}

int MD5::compare(const MD5& other) const {
  if (digest_ == other.digest_) return 0;
  return digest_ < other.digest_ ? -1 : 1;
}

void MD5::add(std::uint8_t byte) {
  block_[byteCount_ % block_.size()] = byte;
  if (++byteCount_ % block_.size() == 0) transformBlock();
}

void MD5::transformBlock() {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < block_.size(); ++i) words[i / 4] |= std::uint32_t{block_[i]} << (i % 4 * 8);

  auto state = chain_;
  for (int step = 0; step < kSteps; ++step) {
    const Round& round = kRounds[step / 16];
    const auto [a, b, c, d] = state;
    const std::uint32_t word = words[(round.firstWord + round.wordStride * step) % 16];
    state = {d, b + std::rotl(a + round.mix(b, c, d) + word + sines()[step], round.rotations[step % 4]), b, c};
  }
  for (std::size_t i = 0; i < chain_.size(); ++i) chain_[i] += state[i];
}

}  // namespace tamo::digest
