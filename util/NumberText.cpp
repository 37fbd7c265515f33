#include "util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>

#include "util/Characters.h"
#include "util/Strings.h"

namespace tamo::util {
namespace {

std::string minusOf(std::string_view text) { return trimLeft(text).starts_with('-') ? "-" : ""; }

std::string withLeadingDigit(const std::string& number) {
  return !number.empty() && isAsciiDigit(number.front()) ? number : "0" + number;
}

}  // namespace

bool isDigits(std::string_view text) { return std::ranges::all_of(text, isAsciiDigit); }

bool isInteger(std::string_view text) {
  const std::string digits = stripSign(text);
  return !digits.empty() && isDigits(digits);
}

bool isDecimal(std::string_view text) {
  if (trim(text).empty()) return false;
  std::string rest = stripSign(text);
  const std::string whole = nextToken(rest, ',');
  return isDigits(whole) && isDigits(rest);
}

bool isAmount(std::string_view text) {
  const std::string number = trim(text);
  return isDecimal(number) && number.size() >= 3 && number[number.size() - 3] == ',';
}

std::string stripSign(std::string_view text) {
  const std::string number = trim(text);
  return number.starts_with('+') || number.starts_with('-') ? trim(number.substr(1)) : number;
}

std::string unsignedDigits(std::string_view text) {
  const std::string digits = stripSign(text);
  return digits.empty() ? "0" : digits;
}

std::string normalizeInteger(std::string_view text) { return minusOf(text) + unsignedDigits(text); }

std::string normalizeDecimal(std::string_view text) {
  return trim(text).empty() ? "" : minusOf(text) + withLeadingDigit(stripSign(text));
}

std::string padNumber(std::string_view text, std::size_t width) {
  return minusOf(text) + padLeft(unsignedDigits(text), width, '0');
}

std::string removeLeadingZeros(std::string_view text) {
  const std::string number = trimLeft(stripSign(text), "0");
  return minusOf(text) + (number.empty() || number.front() == ',' ? "0" : "") + number;
}

int digitSum(std::string_view text) {
  int sum = 0;
  for (const char digit : digitsOnly(text)) sum += digit - '0';
  return sum;
}

std::string formatDecimal(double value, int decimals) {
  if (decimals < 0) decimals = 6;
  constexpr std::size_t kSignDigitsAndComma = std::numeric_limits<double>::max_exponent10 + 3;
  std::string text(kSignDigitsAndComma + decimals, '\0');
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr;
  text.resize(end - text.data());
  return replaceAll(text, ".", ",");
}

double parseDecimal(std::string_view text) {
  if (!isDecimal(text)) return 0.0;
  const std::string number = replaceAll(removeLeadingZeros(stripSign(text)), ",", ".");
  double value = 0.0;
  const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range && number.front() != '0') value = std::numeric_limits<double>::max();
  return minusOf(text).empty() ? value : -value;
}

float parseDecimalFloat(std::string_view text) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const double value = parseDecimal(text);
  if (std::abs(value) > std::numeric_limits<float>::max()) return value < 0 ? -kInfinity : kInfinity;
  return static_cast<float>(value);
}

std::int64_t parseInteger64(std::string_view text) {
  return isDecimal(text) ? std::strtoll(normalizeInteger(text).c_str(), nullptr, 10) : 0;
}

int toInt(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long>(toLong(text), Limits::min(), Limits::max()));
}

long toLong(std::string_view text) { return std::strtol(std::string(text).c_str(), nullptr, 10); }

std::string decimalPoint() { return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()}; }

}  // namespace tamo::util
