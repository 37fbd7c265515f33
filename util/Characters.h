#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Classes of ISO-8859-15 bytes, filters over them, and byte-level encodings.
namespace tamo::util {

constexpr bool isAsciiDigit(char byte) { return byte >= '0' && byte <= '9'; }
constexpr bool isAsciiLetter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }
constexpr bool isAsciiLetterOrDigit(char byte) { return isAsciiLetter(byte) || isAsciiDigit(byte); }

std::string digitsOnly(std::string_view text);
std::string lettersAndDigitsOnly(std::string_view text);

/// Keeps the umlauts and the sharp s too.
std::string germanLettersAndDigitsOnly(std::string_view text);

/// The position of the first control character or no-break space; std::string::npos when there is none.
std::size_t findFirstInvalidCharacter(std::string_view text, bool allowTabCrLf);

/// Encodes control characters, bytes beyond ASCII, the blank and the delimiters of a URL.
std::string percentEncode(std::string_view text);

/// A percent sign without two hexadecimal digits behind it stays as it is.
std::string percentDecode(std::string_view text);

/// Knows the marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC.
bool hasByteOrderMark(const char* textOrNull);

}  // namespace tamo::util
