#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "util/xml/PathMatcher.h"
#include "util/xml/QueryNode.h"
#include "util/xml/ResultStore.h"

namespace tamo::util::xml {

/// Files the matches of a query tree in a store, each under the current match of its parent.
class MatchRecorder {
 public:
  /// Adds the tree's paths to the matcher, which must have none yet, and its nodes to the empty store.
  MatchRecorder(const QueryNode& root, PathMatcher& matcher, ResultStore& store);

  /// Takes the paths that end at one element or attribute, and ignores those that are not the query's. Returns whether
  /// this has filled the last node to its limit.
  bool record(std::span<const PathMatcher::PathId> paths, const Location& location);

 private:
  void compile(const QueryNode& query, std::uint32_t parent, PathMatcher& matcher);
  bool hasAncestorAmong(std::uint32_t node, std::span<const PathMatcher::PathId> paths) const;
  bool recordNode(std::uint32_t node, const Location& location);
  ResultEntry* entryWithRoom(std::uint32_t node);
  Match* openMatch(std::uint32_t node);
  bool isSatisfied(std::uint32_t node, const ResultEntry& entry) const;

  ResultStore& store_;
  std::vector<Match*> openMatches_;  ///< by node; null between two matches
  bool earlyStopAllowed_ = true;
};

}  // namespace tamo::util::xml
