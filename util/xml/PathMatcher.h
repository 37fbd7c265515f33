#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "util/xml/Path.h"
#include "util/xml/Transcoding.h"

namespace tamo::util::xml {

/// Follows a set of paths down and up a document. Each level holds just the steps that may come next, so an element
/// that no path leads into costs nothing.
class PathMatcher {
 public:
  using PathId = int;
  static constexpr PathId kDocument = -1;

  /// Adds a path that goes on where `base` ends. Ids count up from 0. Add all paths before the first enter().
  PathId add(const std::vector<PathStep>& steps, PathId base = kDocument);

  /// Whether any path leads further down, and whether one may end at an attribute of the current element.
  bool expectsMore() const { return !current(expected_, &Level::firstExpected).empty(); }
  bool expectsAttributes() const;

  /// Steps into a child element or an attribute, and back.
  void enter(PathStep::Kind kind, std::u16string_view name, int position);
  void leave();

  /// The paths that end exactly here, in ascending order.
  std::span<const PathId> matches() const { return current(matches_, &Level::firstMatch); }

 private:
  struct Step {
    XStr name;
    int position;
    PathStep::Kind kind;
    std::vector<int> followers;
    std::vector<PathId> endingPaths;
  };

  /// Where a level's share of the two stacks begins.
  struct Level {
    std::size_t firstExpected = 0;
    std::size_t firstMatch = 0;
  };

  std::span<const int> current(const std::vector<int>& stack, std::size_t Level::*first) const {
    return std::span(stack).subspan(levels_.back().*first);
  }
  void tryStep(int index, PathStep::Kind kind, std::u16string_view name, int position);
  static void addOnce(std::vector<int>& stack, std::size_t first, int value);

  std::vector<Step> steps_;
  std::vector<int> lastStepOfPath_;
  std::vector<int> expected_;
  std::vector<PathId> matches_;
  std::vector<Level> levels_{1};
};

}  // namespace tamo::util::xml
