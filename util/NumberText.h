#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as German text, with a decimal comma. White space may stand around a number and behind its sign.
namespace tamo::util {

/// Digits and nothing else; true for the empty text.
bool isDigits(std::string_view text);
bool isInteger(std::string_view text);

/// Digits with at most one comma. A lone sign or comma passes, the empty text does not.
bool isDecimal(std::string_view text);

/// A decimal number with exactly two places.
bool isAmount(std::string_view text);

std::string stripSign(std::string_view text);

/// As stripSign, with "0" in place of the empty text.
std::string unsignedDigits(std::string_view text);

/// Drops white space and a plus sign; leading zeros stay.
std::string normalizeInteger(std::string_view text);

/// Drops white space and a plus sign, and puts "0" in front of a number that does not begin with a digit.
std::string normalizeDecimal(std::string_view text);

/// Fills the digits with zeros; a minus sign does not count towards the width.
std::string padNumber(std::string_view text, std::size_t width);

/// Leaves one digit in front of the comma.
std::string removeLeadingZeros(std::string_view text);

/// Bytes other than digits count as 0.
int digitSum(std::string_view text);

std::string formatDecimal(double value, int decimals);

/// These three give 0 for a text that is no decimal number. A value beyond the type gives its limit, which for the
/// float is infinity.
double parseDecimal(std::string_view text);
float parseDecimalFloat(std::string_view text);
std::int64_t parseInteger64(std::string_view text);

/// The number at the start of the text, or 0, as atoi and atol read it; a value beyond the type gives its limit.
int toInt(std::string_view text);
long toLong(std::string_view text);

/// Follows the global locale.
std::string decimalPoint();

}  // namespace tamo::util
