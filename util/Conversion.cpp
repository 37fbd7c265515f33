#include "util/Conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

/// The library rounds an exact half to even. One step outwards in a wider type moves just those values.
template <class Wider>
std::string inGeneralNotation(Wider value, int digits) {
  return replaceAll(printed(std::nextafter(value, 2 * value), std::chars_format::general, digits), ".", ",");
}

template <class T>
std::optional<T> readWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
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
