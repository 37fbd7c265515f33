#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// Values to text and back, the same in every locale. Floating-point numbers have a decimal comma.
namespace tamo::util {

inline std::string toString(short value) { return std::to_string(value); }
inline std::string toString(unsigned short value) { return std::to_string(value); }
inline std::string toString(int value) { return std::to_string(value); }
inline std::string toString(unsigned value) { return std::to_string(value); }
inline std::string toString(long value) { return std::to_string(value); }
inline std::string toString(unsigned long value) { return std::to_string(value); }
inline std::string toString(long long value) { return std::to_string(value); }
inline std::string toString(unsigned long long value) { return std::to_string(value); }
inline std::string toString(bool value) { return value ? "true" : "false"; }

/// General notation with 4 significant digits for a float and 13 for a double; a half is rounded away from zero.
std::string toString(float value);
std::string toString(double value);

/// The address in hexadecimal.
std::string toString(const void* pointer);

/// For int, long, long long, unsigned, unsigned long, bool, float and double. Only floating-point numbers may have
/// white space around them; one too small for its type reads as zero, one too large fails. Throws
/// boost::bad_lexical_cast, which is a std::bad_cast.
template <class T>
T fromString(std::string_view text);

template <class T>
T fromStringOrDefault(std::string_view text, T fallback) {
  try {
    return fromString<T>(text);
  } catch (const std::bad_cast&) {
    return fallback;
  }
}

}  // namespace tamo::util
