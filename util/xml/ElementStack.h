#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/ResultStore.h"

namespace tamo::util::xml {

struct OpenElement {
  std::u16string_view name;  ///< lives as long as the stack
  int position;              ///< among the siblings of the same name, from 1
  ByteRange startTag;
  std::uint32_t namespaces;
};

/// The elements that are open during a parse, the outermost first.
class ElementStack {
 public:
  /// Every element has a start tag of its own, which also serves to tell parents apart.
  const OpenElement& push(std::u16string_view name, ByteRange startTag, std::uint32_t namespaces);
  void pop() { elements_.pop_back(); }

  const std::vector<OpenElement>& elements() const { return elements_; }

 private:
  struct SiblingCount {
    std::size_t depth;
    std::uint32_t parent;
    int count;
  };

  std::vector<OpenElement> elements_;

  /// By name, a stack of counts under ever deeper parents. Those of ended parents go when the name comes again.
  std::map<std::u16string, std::vector<SiblingCount>, std::less<>> siblings_;
};

}  // namespace tamo::util::xml
