#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/print/SimplyTypedMap.h"

namespace tamo::print2 {

/// An element of a page description, which says everything in attributes. Each operation throws a PrintError that
/// names the element and its line.
struct XmlElement {
  std::string name;
  std::uint64_t line = 0;
  EntryMap attributes{};
  std::vector<XmlElement> children{};

  /// The first child of that name; there must be one.
  const XmlElement& child(std::string_view childName) const;

  /// Null when the attribute is absent.
  const std::string* find(std::string_view attribute) const;
  const std::string& required(std::string_view attribute) const;
  /// "true" or "false"; false when absent.
  bool flag(std::string_view attribute) const;
  /// From `lowest` to kLargestNumber.
  std::optional<float> number(std::string_view attribute, float lowest = 0) const;

  [[noreturn]] void fail(const std::string& reason) const;
  [[noreturn]] void failValue(std::string_view attribute) const;
  [[noreturn]] void failMisplaced() const { fail("not allowed here"); }
};

inline constexpr float kLargestNumber = 1000;

/// Nothing unless all of the text is a number from `lowest` to kLargestNumber.
std::optional<float> parseNumber(std::string_view text, float lowest = 0);

/// The document element. Throws PrintError for a text that is not well-formed, has a DTD or nests too deeply.
XmlElement parseXml(const std::string& text);

}  // namespace tamo::print2
