#include "util/Conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>
#include <optional>
#include <sstream>
#include <type_traits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "util/NumberText.h"
#include "util/Strings.h"

namespace tamo::util {
namespace {

template <class... Arguments>
std::string printed(Arguments... arguments) {
  std::array<char, 32> buffer{};
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

/// Whether the value lies exactly halfway between the two nearest numbers of so many significant digits. Every
/// binary value ends in decimal; written out in full, a half has a 5 behind the kept digits and nothing after it.
bool isHalfway(double value, int digits) {
  constexpr int kAllDigits = 767;  // no double has more significant decimal digits
  if (!std::isfinite(value)) return false;
  std::array<char, kAllDigits + 8> buffer{};
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                  std::chars_format::scientific, kAllDigits)
                        .ptr;
  // "d.ddd...e+xx": the first digit at 0, the n-th from 2 on at n.
  const std::string_view written(buffer.data(), end - buffer.data());
  const std::string_view mantissa = written.substr(0, written.find('e'));
  const std::size_t behind = static_cast<std::size_t>(digits) + 1;
  return mantissa[behind] == '5' && mantissa.find_first_not_of('0', behind + 1) == std::string_view::npos;
}

/// The library rounds to the nearest and a half to even. One step outwards in a wider type turns a half away from
/// zero and moves no other value.
template <class Wider>
std::string inGeneralNotation(double value, int digits) {
  const Wider wide = value;
  const Wider rounded = isHalfway(value, digits) ? std::nextafter(wide, 2 * wide) : wide;
  return replaceAll(printed(rounded, std::chars_format::general, digits), ".", ",");
}

/// A number beyond the range of its type, read as the stream library reads it: one too small becomes zero, one too
/// large fails.
template <class T>
std::optional<T> readBeyondRange(std::string_view number) {
  std::istringstream stream{std::string(number)};
  stream.imbue(std::locale::classic());
  T value{};
  if (!(stream >> value) || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> readWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (error == std::errc::result_out_of_range) return readBeyondRange<T>(text);
  }
  if (error != std::errc{}) return std::nullopt;
  return value;
}

std::optional<bool> readBool(std::string_view text) {
  if (isTrue(text)) return true;
  const std::string word = toLower(text);
  if (word == "false" || word == "no" || word == "nein" || word == "0") return false;
  return std::nullopt;
}

template <class T>
std::optional<T> read(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) {
    return readBool(text);
  } else if constexpr (std::is_floating_point_v<T>) {
    return readWhole<T>(replaceAll(normalizeDecimal(text), ",", "."));
  } else {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return readWhole<T>(text);
  }
}

}  // namespace

std::string toString(float value) { return inGeneralNotation<double>(value, 4); }

std::string toString(double value) { return inGeneralNotation<long double>(value, 13); }

std::string toString(const void* pointer) {
  return pointer == nullptr ? "0" : "0x" + printed(reinterpret_cast<std::uintptr_t>(pointer), 16);
}

template <class T>
T fromString(std::string_view text) {
  const std::optional<T> value = read<T>(text);
  if (!value) throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
  return *value;
}

template int fromString(std::string_view);
template long fromString(std::string_view);
template long long fromString(std::string_view);
template unsigned fromString(std::string_view);
template unsigned long fromString(std::string_view);
template bool fromString(std::string_view);
template float fromString(std::string_view);
template double fromString(std::string_view);

}  // namespace tamo::util
