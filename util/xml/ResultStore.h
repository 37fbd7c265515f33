#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/Transcoding.h"

/// The storage behind ReadResult: small records that name each other, and bytes of the document, by 32-bit numbers.
namespace tamo::util::xml {

inline constexpr std::uint32_t kNoIndex = std::numeric_limits<std::uint32_t>::max();

struct ByteRange {
  std::string_view in(std::string_view document) const { return document.substr(begin, end - begin); }

  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

/// A link in a chain that leads from the innermost declaration in scope outwards.
struct NamespaceDeclaration {
  std::string prefix;
  std::string uri;
  std::uint32_t outer = kNoIndex;
};

/// Where an element or attribute stands in the document.
struct Location {
  ByteRange content;
  ByteRange element;
  std::uint32_t namespaces = kNoIndex;
};

struct Match {
  Location location;
  std::uint32_t nested = kNoIndex;  ///< the first of the children's entries, which stand side by side
  std::uint32_t next = kNoIndex;
};

/// What a query node matched under a single match of its parent. Children match before their parent has ended, so
/// the list can hold one match more than `count`: an open one, with nested entries but no location yet.
struct ResultEntry {
  std::uint32_t node = kNoIndex;  ///< none until the node matches
  std::uint32_t count = 0;
  std::uint32_t first = kNoIndex;
  std::uint32_t last = kNoIndex;
};

struct CompiledQueryNode {
  std::string step;
  std::uint32_t limit = 0;
  bool hasSteps = false;
  std::uint32_t parent = kNoIndex;
  std::uint32_t indexInParent = 0;
  std::vector<std::uint32_t> children;
};

struct ResultStore {
  std::string_view document;
  std::vector<CompiledQueryNode> nodes;  ///< the root first
  std::deque<ResultEntry> entries;       ///< the root's first
  std::deque<Match> matches;
  std::vector<NamespaceDeclaration> namespaces;
  std::unique_ptr<const Transcoder> transcoder;  ///< for the document's encoding; null when there is none
  bool encodingDeclared = false;
};

}  // namespace tamo::util::xml
