#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tamo::util::xml {

/// One node of the tree of paths that queryXml answers. Path.h describes the syntax.
struct QueryNode {
  static constexpr int kNoLimit = -1;

  QueryNode() = default;
  QueryNode(std::string path, int maxMatches) : step(std::move(path)), limit(maxMatches) {}

  /// A root without children.
  static QueryNode root() { return {"/", kNoLimit}; }

  /// A root with this one child.
  static QueryNode root(std::string path) { return root(QueryNode(std::move(path), kNoLimit)); }
  static QueryNode root(QueryNode child) {
    QueryNode node = root();
    node.addChild(std::move(child));
    return node;
  }

  /// Returns the index under which a ReadResult holds the child's matches.
  int addChild(QueryNode child) {
    children.push_back(std::move(child));
    return static_cast<int>(children.size()) - 1;
  }

  std::vector<QueryNode> children;
  std::string step;  ///< the path, relative to the parent's
  int limit = 0;     ///< the most matches to record within one match of the parent
};

}  // namespace tamo::util::xml
