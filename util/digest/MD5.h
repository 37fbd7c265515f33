#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tamo::digest {

/// The message digest of RFC 1321. Finalising does not start afresh: its padding counts as input, and what is added
/// later goes on from there.
class MD5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  virtual ~MD5() = default;

  void update(const void* bytes, std::size_t length) { update(bytes, 0, length); }
  void update(const void* bytes, std::size_t offset, std::size_t length);

  /// Pads the input and stores its digest.
  void finalize();

  /// Both finalise, the second after adding the bytes.
  Digest digest();
  Digest digest(const void* bytes, std::size_t offset, std::size_t length);

  /// Orders the stored digests: -1, 0 or 1.
  int compare(const MD5& other) const;

 private:
  void add(std::uint8_t byte);
  void transformBlock();

  std::uint64_t byteCount_ = 0;
  std::array<std::uint32_t, 4> chain_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::array<std::uint8_t, 64> block_{};
  Digest digest_{};
};

}  // namespace tamo::digest
