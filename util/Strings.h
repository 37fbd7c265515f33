#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Trimming, cutting, splitting and replacing of 8-bit text. Positions count bytes; no locale is consulted.
namespace tamo::util {

inline constexpr std::string_view kWhitespace = " \t\r\n";

std::string trim(std::string_view text, std::string_view set = kWhitespace);
std::string trimLeft(std::string_view text, std::string_view set = kWhitespace);
std::string trimRight(std::string_view text, std::string_view set = kWhitespace);
void trimInPlace(std::string& text, std::string_view set = kWhitespace);
void trimLeftInPlace(std::string& text, std::string_view set = kWhitespace);
void trimRightInPlace(std::string& text, std::string_view set = kWhitespace);

std::string removeChars(std::string_view text, std::string_view set);
void removeCharsInPlace(std::string& text, std::string_view set);

/// These four clamp a count or position that lies beyond the text.
std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string mid(std::string_view text, std::size_t position);
std::string dropRight(std::string_view text, std::size_t count);

/// These four give the whole text when the separator does not occur. Only substringFrom keeps the separator.
std::string substringBefore(std::string_view text, std::string_view separator);
std::string substringFrom(std::string_view text, std::string_view separator);
std::string substringBeforeLast(std::string_view text, std::string_view separator);
std::string substringAfterLast(std::string_view text, std::string_view separator);

/// std::string::npos when the part does not occur.
std::size_t lastIndexOf(std::string_view text, std::string_view part);

/// Searches at most maxLength bytes of a C string; -1 when there is no hit or nothing to search.
std::ptrdiff_t findInBuffer(const char* buffer, const char* part, std::size_t maxLength);

bool startsWith(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view part);
std::string ensurePrefix(std::string_view text, std::string_view part);
std::string ensureSuffix(std::string_view text, std::string_view part);

/// Removes the first (last) token and its separator from the text. Without a separator the whole text is the token.
std::string nextToken(std::string& text, char separator);
std::string takeLastToken(std::string& text, char separator);

/// Removes the first (last) bytes from the text and returns them.
std::string takeLeft(std::string& text, std::size_t count);
std::string takeRight(std::string& text, std::size_t count);

/// Appends to both out texts; without a separator all goes to the front.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& front, std::string& rear);

/// Cuts at each of the delimiter bytes. Empty pieces count, so there is always at least one piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// "a, b oder c"; "{ leer! }" for an empty list.
std::string joinAlternatives(const std::vector<std::string>& alternatives);

/// One pass from the left. An empty search text changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Also erases the occurrences that erasing brings about.
std::string eraseAll(std::string_view text, std::string_view part);
std::string eraseAll(std::string_view text, char byte);

std::string reverse(std::string_view text);

std::string padLeft(std::string_view text, std::size_t width, char fill);
std::string padRight(std::string_view text, std::size_t width, char fill);

/// Only ASCII letters have a case here, as in the "C" locale.
std::string toLower(std::string_view text);
std::string toLower(const char* textOrNull);
std::string toUpper(std::string_view text);
int compareNoCase(std::string_view a, std::string_view b);

/// Whether the text is "true", "yes", "ja", "ok" or "1", in any case.
bool isTrue(std::string_view text);

/// printf into a text of at most maxLength bytes; empty for a null pattern or a failure.
std::string format(std::size_t maxLength, const char* pattern, ...);

}  // namespace tamo::util
