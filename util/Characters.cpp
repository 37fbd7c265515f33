/*
 * Filters, checks and recodes text one byte at a time, taking each byte for a character of
 * ISO-8859-15. Text in a multi-byte encoding would be judged by its single bytes.
 */
#include "util/Characters.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace tamo::util {
namespace {

bool isAmong(char byte, std::string_view set) { return set.find(byte) != std::string_view::npos; }

std::string keepIf(std::string_view text, bool (*keep)(char)) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result), keep);
  return result;
}

}  // namespace

std::string digitsOnly(std::string_view text) { return keepIf(text, isAsciiDigit); }

std::string lettersAndDigitsOnly(std::string_view text) { return keepIf(text, isAsciiLetterOrDigit); }

std::string germanLettersAndDigitsOnly(std::string_view text) {
  // The literal must be compiled to one byte per letter, or parts of other characters would match
  // too.
  return keepIf(text, [](char byte) { return isAsciiLetterOrDigit(byte) || isAmong(byte, "ÄÖÜäöüß"); });
}

std::size_t findFirstInvalidCharacter(std::string_view text, bool allowTabCrLf) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A plain char may be signed, which would make bytes from 0x80 on negative and fail the
    // comparisons.
    const auto code = static_cast<unsigned char>(text[i]);
    const bool printable = (code >= 0x20 && code <= 0x7E) || code >= 0xA1;
    if (!printable && !(allowTabCrLf && isAmong(text[i], "\t\r\n"))) return i;
  }
  return std::string::npos;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string result;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    // The percent sign is in the set, so that percentDecode can restore the text. An ä, byte 0xE4,
    // becomes "%E4": 228 / 16 is 14 and the remainder is 4.
    if (code < 0x20 || code >= 0x80 || isAmong(byte, "$&+,/:;=?@ #%")) {
      result += {'%', kHexDigits[code / 16], kHexDigits[code % 16]};
    } else {
      result += byte;
    }
  }
  return result;
}

std::string percentDecode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    unsigned char code = 0;
    // Both digits must be consumed. In "%4G" the conversion stops after the 4, so the percent sign
    // is copied alone and the rest is read as plain text.
    const bool escape = text.front() == '%' && text.size() >= 3 &&
                        std::from_chars(text.data() + 1, text.data() + 3, code, 16).ptr == text.data() + 3;
    result += escape ? static_cast<char>(code) : text.front();
    text.remove_prefix(escape ? 3 : 1);
  }
  return result;
}

bool hasByteOrderMark(const char* textOrNull) {
  constexpr std::string_view kMarks[] = {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",    "+/v8",
                                         "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73"};
  if (textOrNull == nullptr) return false;
  // The text must be zero-terminated.
  const std::string_view text = textOrNull;
  return std::ranges::any_of(kMarks, [text](std::string_view mark) { return text.starts_with(mark); });
}

}  // namespace tamo::util
