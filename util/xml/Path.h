#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Paths into an XML document, such as `/a[1]//b/@c`: local names separated by "/", a position among the siblings of
/// that name in brackets, "@" for an attribute, and "//" for any number of elements in between.
namespace tamo::util::xml {

struct PathStep {
  enum Kind : std::int32_t { Element = 0, Attribute = 1, AnyDepth = 2 };
  static constexpr int kAnyPosition = -1;

  bool operator==(const PathStep&) const = default;

  std::string name;
  int position = kAnyPosition;  ///< counted from 1
  Kind kind = Element;
};

/// Both throw boost::bad_lexical_cast for a position that is no number.
std::vector<PathStep> parsePath(std::string_view path);
PathStep parsePathStep(std::string_view token);

/// Removes the text up to the next "/", and that too, from the path.
std::string_view nextPathToken(std::string_view& path);

std::string pathToString(const std::vector<PathStep>& steps);

}  // namespace tamo::util::xml
