#include "util/Strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tamo::util {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

std::string_view withoutLeading(std::string_view text, std::string_view set) {
  return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
  const std::size_t last = text.find_last_not_of(set);
  return text.substr(0, last == kNotFound ? 0 : last + 1);
}

/// Moves the 26 letters that begin at `from` to those that begin at `to`.
std::string withCase(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& byte : result) {
    if (byte >= from && byte < from + 26) byte = static_cast<char>(byte - from + to);
  }
  return result;
}

}  // namespace

std::string trim(std::string_view text, std::string_view set) {
  return std::string(withoutTrailing(withoutLeading(text, set), set));
}

std::string trimLeft(std::string_view text, std::string_view set) { return std::string(withoutLeading(text, set)); }

std::string trimRight(std::string_view text, std::string_view set) { return std::string(withoutTrailing(text, set)); }

void trimInPlace(std::string& text, std::string_view set) { text = trim(text, set); }

void trimLeftInPlace(std::string& text, std::string_view set) { text = trimLeft(text, set); }

void trimRightInPlace(std::string& text, std::string_view set) { text = trimRight(text, set); }

std::string removeChars(std::string_view text, std::string_view set) {
  std::string result(text);
  std::erase_if(result, [set](char byte) { return set.find(byte) != kNotFound; });
  return result;
}

void removeCharsInPlace(std::string& text, std::string_view set) { text = removeChars(text, set); }

std::string left(std::string_view text, std::size_t count) { return std::string(text.substr(0, count)); }

std::string right(std::string_view text, std::size_t count) {
  return mid(text, text.size() - std::min(count, text.size()));
}

std::string mid(std::string_view text, std::size_t position) {
  return std::string(text.substr(std::min(position, text.size())));
}

std::string dropRight(std::string_view text, std::size_t count) {
  return left(text, text.size() - std::min(count, text.size()));
}

std::string substringBefore(std::string_view text, std::string_view separator) {
  return left(text, text.find(separator));
}

std::string substringFrom(std::string_view text, std::string_view separator) {
  const std::size_t position = text.find(separator);
  return mid(text, position == kNotFound ? 0 : position);
}

std::string substringBeforeLast(std::string_view text, std::string_view separator) {
  return left(text, text.rfind(separator));
}

std::string substringAfterLast(std::string_view text, std::string_view separator) {
  const std::size_t position = separator.empty() ? kNotFound : text.rfind(separator);
  return mid(text, position == kNotFound ? 0 : position + separator.size());
}

std::size_t lastIndexOf(std::string_view text, std::string_view part) { return text.rfind(part); }

std::ptrdiff_t findInBuffer(const char* buffer, const char* part, std::size_t maxLength) {
  if (buffer == nullptr || part == nullptr || maxLength == 0) return -1;
  const std::size_t position = std::string_view(buffer, strnlen(buffer, maxLength)).find(part);
  return position == kNotFound ? -1 : static_cast<std::ptrdiff_t>(position);
}

bool startsWith(std::string_view text, std::string_view part) { return text.starts_with(part); }

bool endsWith(std::string_view text, std::string_view part) { return text.ends_with(part); }

std::string ensurePrefix(std::string_view text, std::string_view part) {
  return text.starts_with(part) ? std::string(text) : std::string(part).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view part) {
  return text.ends_with(part) ? std::string(text) : std::string(text).append(part);
}

std::string nextToken(std::string& text, char separator) {
  std::string token = takeLeft(text, text.find(separator));
  text.erase(0, 1);
  return token;
}

std::string takeLastToken(std::string& text, char separator) {
  const std::size_t position = text.rfind(separator);
  if (position == kNotFound) return std::exchange(text, {});
  std::string token = text.substr(position + 1);
  text.resize(position);
  return token;
}

std::string takeLeft(std::string& text, std::size_t count) {
  std::string taken = left(text, count);
  text.erase(0, count);
  return taken;
}

std::string takeRight(std::string& text, std::size_t count) {
  std::string taken = right(text, count);
  text.resize(text.size() - taken.size());
  return taken;
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& front, std::string& rear) {
  const std::size_t position = text.find(separator);
  front += text.substr(0, position);
  if (position != kNotFound) rear += text.substr(position + separator.size());
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find_first_of(delimiters);
    pieces.emplace_back(text.substr(0, end));
    if (end == kNotFound) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string joinAlternatives(const std::vector<std::string>& alternatives) {
  if (alternatives.empty()) return "{ leer! }";
  std::string text = alternatives.front();
  for (std::size_t i = 1; i < alternatives.size(); ++i) {
    text.append(i + 1 == alternatives.size() ? " oder " : ", ").append(alternatives[i]);
  }
  return text;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  if (search.empty()) return std::string(text);
  std::string result;
  for (std::size_t position = text.find(search); position != kNotFound; position = text.find(search)) {
    result.append(text.substr(0, position)).append(replacement);
    text.remove_prefix(position + search.size());
  }
  result += text;
  return result;
}

std::string eraseAll(std::string_view text, std::string_view part) {
  std::string result;
  for (const char byte : text) {
    result += byte;
    if (result.ends_with(part)) result.resize(result.size() - part.size());
  }
  return result;
}

std::string eraseAll(std::string_view text, char byte) { return removeChars(text, {&byte, 1}); }

std::string reverse(std::string_view text) { return {text.rbegin(), text.rend()}; }

std::string padLeft(std::string_view text, std::size_t width, char fill) {
  return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char fill) {
  return std::string(text).append(width - std::min(width, text.size()), fill);
}

std::string toLower(std::string_view text) { return withCase(text, 'A', 'a'); }

std::string toLower(const char* textOrNull) {
  return textOrNull == nullptr ? std::string() : toLower(std::string_view(textOrNull));
}

std::string toUpper(std::string_view text) { return withCase(text, 'a', 'A'); }

int compareNoCase(std::string_view a, std::string_view b) { return toLower(a).compare(toLower(b)); }

bool isTrue(std::string_view text) {
  const std::string word = toLower(text);
  return word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1";
}

std::string format(std::size_t maxLength, const char* pattern, ...) {
  if (pattern == nullptr) return {};
  std::string text(maxLength, '\0');
  va_list arguments;
  va_start(arguments, pattern);
  const int length = std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  text.resize(std::min<std::size_t>(maxLength, std::max(length, 0)));
  return text;
}

}  // namespace tamo::util
