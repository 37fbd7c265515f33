#include "util/xml/MatchRecorder.h"

#include <algorithm>

namespace tamo::util::xml {
namespace {

constexpr std::uint32_t kRoot = 0;

}  // namespace

MatchRecorder::MatchRecorder(const QueryNode& root, PathMatcher& matcher, ResultStore& store) : store_(store) {
  compile(root, kNoIndex, matcher);
  openMatches_.resize(store_.nodes.size());
  store_.entries.emplace_back();
}

/// A node's index is also the id of its path.
void MatchRecorder::compile(const QueryNode& query, std::uint32_t parent, PathMatcher& matcher) {
  const auto node = static_cast<std::uint32_t>(store_.nodes.size());
  CompiledQueryNode& compiled = store_.nodes.emplace_back();
  if (node == kRoot) {
    compiled.limit = 1;
    matcher.add({});
  } else {
    const std::vector<PathStep> steps = parsePath(query.step);
    CompiledQueryNode& above = store_.nodes[parent];
    compiled.step = query.step;
    compiled.limit = static_cast<std::uint32_t>(query.limit);
    compiled.hasSteps = above.hasSteps || !steps.empty();
    compiled.parent = parent;
    compiled.indexInParent = static_cast<std::uint32_t>(above.children.size());
    above.children.push_back(node);
    matcher.add(steps, static_cast<PathMatcher::PathId>(parent));
    if (compiled.hasSteps && query.limit == QueryNode::kNoLimit) earlyStopAllowed_ = false;
  }
  for (const QueryNode& child : query.children) compile(child, node, matcher);
}

bool MatchRecorder::record(std::span<const PathMatcher::PathId> paths, const Location& location) {
  bool recorded = false;
  for (const std::uint32_t node : paths) {
    if (node < store_.nodes.size() && !hasAncestorAmong(node, paths)) recorded |= recordNode(node, location);
  }
  return recorded && earlyStopAllowed_ && isSatisfied(kRoot, store_.entries.front());
}

/// A node is looked for inside its ancestors' matches, not at them.
bool MatchRecorder::hasAncestorAmong(std::uint32_t node, std::span<const PathMatcher::PathId> paths) const {
  if (paths.size() == 1) return false;
  for (auto above = store_.nodes[node].parent; above != kNoIndex; above = store_.nodes[above].parent) {
    if (std::ranges::binary_search(paths, static_cast<PathMatcher::PathId>(above))) return true;
  }
  return false;
}

bool MatchRecorder::recordNode(std::uint32_t node, const Location& location) {
  Match* match = openMatch(node);
  if (match == nullptr) return false;
  match->location = location;
  ++entryWithRoom(node)->count;
  openMatches_[node] = nullptr;
  // Nodes are numbered depth first, so the descendants follow their ancestor.
  for (auto below = node + 1; below < store_.nodes.size() && store_.nodes[below].parent >= node; ++below) {
    openMatches_[below] = nullptr;
  }
  return true;
}

/// The node's entry in the open match of its parent; null when the node or an ancestor has reached its limit.
ResultEntry* MatchRecorder::entryWithRoom(std::uint32_t node) {
  const CompiledQueryNode& compiled = store_.nodes[node];
  ResultEntry* entry = &store_.entries.front();
  if (node != kRoot) {
    const Match* parentMatch = openMatch(compiled.parent);
    if (parentMatch == nullptr) return nullptr;
    entry = &store_.entries[parentMatch->nested + compiled.indexInParent];
  }
  entry->node = node;
  return entry->count < compiled.limit ? entry : nullptr;
}

Match* MatchRecorder::openMatch(std::uint32_t node) {
  if (openMatches_[node] != nullptr) return openMatches_[node];
  ResultEntry* entry = entryWithRoom(node);
  if (entry == nullptr) return nullptr;

  const auto index = static_cast<std::uint32_t>(store_.matches.size());
  (entry->last == kNoIndex ? entry->first : store_.matches[entry->last].next) = index;
  entry->last = index;
  Match& match = store_.matches.emplace_back();
  if (const std::size_t children = store_.nodes[node].children.size(); children > 0) {
    match.nested = static_cast<std::uint32_t>(store_.entries.size());
    store_.entries.resize(store_.entries.size() + children);
  }
  openMatches_[node] = &match;
  return &match;
}

bool MatchRecorder::isSatisfied(std::uint32_t node, const ResultEntry& entry) const {
  const CompiledQueryNode& compiled = store_.nodes[node];
  if (compiled.hasSteps && (entry.node == kNoIndex || entry.count < compiled.limit)) return false;
  return std::ranges::all_of(compiled.children, [&](std::uint32_t child) {
    return entry.last != kNoIndex &&
           isSatisfied(child, store_.entries[store_.matches[entry.last].nested + store_.nodes[child].indexInParent]);
  });
}

}  // namespace tamo::util::xml
