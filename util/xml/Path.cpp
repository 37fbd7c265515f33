/*
 * Turns a path's text into steps and back. parsePath cuts tokens off the front until no text is
 * left, so "/" gives no steps and a single "/" behind the last name adds none.
 */
#include "util/xml/Path.h"

#include <algorithm>

#include "util/Conversion.h"

namespace tamo::util::xml {

std::vector<PathStep> parsePath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  std::vector<PathStep> steps;
  while (!path.empty()) steps.push_back(parsePathStep(nextPathToken(path)));
  return steps;
}

PathStep parsePathStep(std::string_view token) {
  // Two slashes in a row leave an empty token: "/a//b" gives "a", a gap and "b".
  if (token.empty()) return {"", PathStep::kAnyPosition, PathStep::AnyDepth};
  if (token.front() == '@') return {std::string(token.substr(1)), PathStep::kAnyPosition, PathStep::Attribute};
  const std::size_t open = token.find('[');
  const std::size_t close = token.find(']', open);
  // Without "[" the search for "]" starts at npos and fails, so plain names end here too.
  if (close == std::string_view::npos) return {std::string(token)};
  return {std::string(token.substr(0, open)), fromString<int>(token.substr(open + 1, close - open - 1))};
}

std::string_view nextPathToken(std::string_view& path) {
  const std::string_view token = path.substr(0, path.find('/'));
  // The last token has no "/" behind it; min keeps the extra one from overrunning the path.
  path.remove_prefix(std::min(token.size() + 1, path.size()));
  return token;
}

std::string pathToString(const std::vector<PathStep>& steps) {
  std::string text;
  for (const PathStep& step : steps) {
    if (step.kind == PathStep::AnyDepth) {
      text += "//";
    } else if (step.kind == PathStep::Attribute) {
      text += "/@" + step.name;
    } else {
      text += '/' + step.name;
      if (step.position != PathStep::kAnyPosition) text += '[' + toString(step.position) + ']';
    }
  }
  return text;
}

}  // namespace tamo::util::xml
