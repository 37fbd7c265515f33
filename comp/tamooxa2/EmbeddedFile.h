#pragma once

#include <cstdint>

namespace tamo::oxa2 {

/// A file that the build has compressed into the library; see cmake/Embed.cmake.
struct EmbeddedFile {
  /// One zlib stream, which a marker text may follow.
  const unsigned char* block;
  std::uint32_t blockSize;
  /// Of the stream alone.
  std::uint32_t compressedSize;
  std::uint32_t size;
};

}  // namespace tamo::oxa2
