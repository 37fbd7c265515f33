/*
 * Builds the output while the parse runs: bytes go over unchanged up to the content of a matched
 * element, and what the registered functions return takes the place of that content. The offset
 * shared with the caller only moves forward, so elements must come in the order in which they end.
 */
#include "util/xml/TransformedCopy.h"

#include <algorithm>

#include "util/xml/TagScanner.h"

namespace tamo::util::xml {

TransformedCopy::TransformedCopy(std::string_view document, TransformationRegistry& registry, PathMatcher& matcher,
                                 std::string& output, std::uint32_t& copied)
    : document_(document), registry_(registry), output_(output), copied_(copied) {
  output_.reserve(document.size());
  int index = 0;
  // Relies on consecutive ids: 3 and 4 for entries 0 and 1 both give 3.
  for (const auto& entry : registry.getEntries()) firstPath_ = matcher.add(parsePath(entry.path)) - index++;
}

void TransformedCopy::transform(std::span<const PathMatcher::PathId> paths, const Location& location) {
  if (paths.empty() || paths.back() < firstPath_) return;
  output_ += takeUpTo(location.content.begin);

  const bool isEmptyTag = location.content.begin == location.element.end && output_.ends_with("/>");
  bool needsEndTag = false;
  for (const PathMatcher::PathId path : paths) {
    if (path < firstPath_) continue;
    const int index = path - firstPath_;
    // A second path at the same element finds the content already taken, so its function gets an
    // empty string and its result follows the first.
    const std::string content =
        registry_.getEntries()[index].function->apply(std::string(takeUpTo(location.content.end)));
    if (isEmptyTag && !needsEndTag && !content.empty()) {
      output_.erase(output_.size() - 2, 1);  // the slash
      needsEndTag = true;
    }
    registry_.addPosition(index, {output_.size(), content.size()});
    output_ += content;
  }
  if (needsEndTag) output_.append("</").append(TagScanner(document_, location.element).name()).append(">");
}

/// What is still uncopied before the offset; empty when copying is already past it.
std::string_view TransformedCopy::takeUpTo(std::uint32_t offset) {
  const ByteRange taken{copied_, std::max(copied_, offset)};
  copied_ = taken.end;
  return taken.in(document_);
}

}  // namespace tamo::util::xml
