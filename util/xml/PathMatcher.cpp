/*
 * Runs many paths against a document at once. add() chains steps by index, enter() opens a level
 * on two shared stacks and tries the steps that the level above expects, and leave() cuts both
 * stacks back. Each enter() therefore needs its own leave(), innermost first.
 */
#include "util/xml/PathMatcher.h"

#include <algorithm>

namespace tamo::util::xml {

PathMatcher::PathId PathMatcher::add(const std::vector<PathStep>& steps, PathId base) {
  constexpr int kNoStep = -1;
  int last = base == kDocument ? kNoStep : lastStepOfPath_[base];
  for (const PathStep& step : steps) {
    const auto index = static_cast<int>(steps_.size());
    steps_.push_back({XStr(step.name), step.position, step.kind, {}, {}});
    (last == kNoStep ? expected_ : steps_[last].followers).push_back(index);
    last = index;
  }
  // With no steps, a path ends where its base ends and is reported along with it; on kDocument it
  // is never reported.
  const auto path = static_cast<PathId>(lastStepOfPath_.size());
  lastStepOfPath_.push_back(last);
  if (last != kNoStep) steps_[last].endingPaths.push_back(path);
  return path;
}

bool PathMatcher::expectsAttributes() const {
  return std::ranges::any_of(current(expected_, &Level::firstExpected),
                             [this](int index) { return steps_[index].kind != PathStep::Element; });
}

void PathMatcher::enter(PathStep::Kind kind, std::u16string_view name, int position) {
  const std::size_t first = levels_.back().firstExpected;
  const std::size_t end = expected_.size();
  levels_.push_back({end, matches_.size()});
  // tryStep appends to expected_, which can move its storage, so the loop goes by index and stops
  // at the old end.
  for (std::size_t i = first; i < end; ++i) tryStep(expected_[i], kind, name, position);
  // A path's base has the smaller id, so sorting puts it before the paths built on it.
  if (matches().size() > 1) std::sort(matches_.begin() + levels_.back().firstMatch, matches_.end());
}

void PathMatcher::leave() {
  expected_.resize(levels_.back().firstExpected);
  matches_.resize(levels_.back().firstMatch);
  levels_.pop_back();
}

void PathMatcher::tryStep(int index, PathStep::Kind kind, std::u16string_view name, int position) {
  const Step& step = steps_[index];
  const Level& level = levels_.back();
  if (step.kind == PathStep::AnyDepth) {
    // The gap may go on below, and it may have been empty.
    addOnce(expected_, level.firstExpected, index);
    for (const int follower : step.followers) tryStep(follower, kind, name, position);
  } else if (step.kind != kind || step.name.view() != name ||
             (step.position != PathStep::kAnyPosition && step.position != position)) {
    return;
  }
  for (const int follower : step.followers) addOnce(expected_, level.firstExpected, follower);
  // For "//b", an element "b" below another element is reached twice, through the gap and as its
  // expected follower, yet must count as one match.
  for (const PathId path : step.endingPaths) addOnce(matches_, level.firstMatch, path);
}

void PathMatcher::addOnce(std::vector<int>& stack, std::size_t first, int value) {
  if (std::find(stack.begin() + first, stack.end(), value) == stack.end()) stack.push_back(value);
}

}  // namespace tamo::util::xml
