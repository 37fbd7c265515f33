#include "host/services/Utf8.h"

namespace tamo::host {
namespace {

// The characters whose byte is not their code point.
constexpr std::string_view kMovedBytes = "€ŠšŽžŒœŸ";
constexpr std::u16string_view kMovedCodePoints = u"€ŠšŽžŒœŸ";

bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

std::string encode(char byte) {
  const std::size_t moved = kMovedBytes.find(byte);
  const unsigned code = moved == std::string_view::npos ? static_cast<unsigned char>(byte) : kMovedCodePoints[moved];
  const auto unit = [code](unsigned mark, int shift) { return static_cast<char>(mark | ((code >> shift) & 0x3F)); };
  if (code < 0x800) return {unit(0xC0, 6), unit(0x80, 0)};
  return {unit(0xE0, 12), unit(0x80, 6), unit(0x80, 0)};
}

/// Removes the first character, which is not ASCII, from the text.
std::optional<char> decode(std::string_view& utf8) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    const std::string sequence = encode(static_cast<char>(code));
    if (utf8.starts_with(sequence)) {
      utf8.remove_prefix(sequence.size());
      return static_cast<char>(code);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string toUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    if (isAscii(byte)) {
      utf8 += byte;
    } else {
      utf8 += encode(byte);
    }
  }
  return utf8;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    if (isAscii(utf8.front())) {
      text += utf8.front();
      utf8.remove_prefix(1);
    } else if (const std::optional<char> byte = decode(utf8)) {
      text += *byte;
    } else {
      return std::nullopt;
    }
  }
  return text;
}

}  // namespace tamo::host
