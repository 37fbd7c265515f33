#include "util/xml/TagScanner.h"

#include <algorithm>

namespace tamo::util::xml {

TagScanner::TagScanner(std::string_view document, ByteRange range)
    : bytes_(document.substr(0, range.end)), position_(range.begin) {
  skipPast("<");
  const std::uint32_t begin = position_;
  name_ = ByteRange{begin, skipPast(" \t\r\n/>")}.in(bytes_);
}

// Between two values stand only white space, a name and "=", so the next quote opens the next value.
ByteRange TagScanner::nextValue() {
  const std::string_view quote = bytes_.substr(skipPast("\"'"), 1);
  const std::uint32_t begin = position_;
  return {begin, skipPast(quote)};
}

/// Returns where the byte stands, or the end.
std::uint32_t TagScanner::skipPast(std::string_view anyOf) {
  const auto found = std::find_first_of(bytes_.begin() + position_, bytes_.end(), anyOf.begin(), anyOf.end());
  const auto offset = static_cast<std::uint32_t>(found - bytes_.begin());
  position_ = found == bytes_.end() ? offset : offset + 1;
  return offset;
}

}  // namespace tamo::util::xml
