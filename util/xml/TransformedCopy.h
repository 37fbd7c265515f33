#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/xml/PathMatcher.h"
#include "util/xml/ResultStore.h"
#include "util/xml/TransformationRegistry.h"

namespace tamo::util::xml {

/// Copies a document while it is parsed, with new content for the elements at the registered paths.
class TransformedCopy {
 public:
  /// Adds the registered paths to the matcher, as its last ones. `copied` counts the document's bytes that are done.
  TransformedCopy(std::string_view document, TransformationRegistry& registry, PathMatcher& matcher,
                  std::string& output, std::uint32_t& copied);

  /// Takes the paths that end at an element which has just ended, and ignores those that are not the registry's.
  void transform(std::span<const PathMatcher::PathId> paths, const Location& location);

  void copyRest() { output_ += document_.substr(copied_); }

 private:
  std::string_view takeUpTo(std::uint32_t offset);

  std::string_view document_;
  TransformationRegistry& registry_;
  std::string& output_;
  std::uint32_t& copied_;
  PathMatcher::PathId firstPath_ = 0;
};

}  // namespace tamo::util::xml
