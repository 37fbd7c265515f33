#pragma once

#include <cstdint>
#include <string_view>

#include "util/xml/ResultStore.h"

namespace tamo::util::xml {

/// Finds the pieces of a start tag in the document's bytes. Whatever those are, it stays within the given range.
class TagScanner {
 public:
  /// The tag begins at the first "<" in the range.
  TagScanner(std::string_view document, ByteRange range);

  /// As written, with its prefix.
  std::string_view name() const { return name_; }

  /// What stands between the quotes of the next attribute; empty when there is none.
  ByteRange nextValue();

 private:
  std::uint32_t skipPast(std::string_view anyOf);

  std::string_view bytes_;
  std::uint32_t position_;
  std::string_view name_;
};

}  // namespace tamo::util::xml
