#include "util/xml/ElementStack.h"

namespace tamo::util::xml {

const OpenElement& ElementStack::push(std::u16string_view name, ByteRange startTag, std::uint32_t namespaces) {
  auto known = siblings_.find(name);
  if (known == siblings_.end()) known = siblings_.try_emplace(std::u16string(name)).first;
  std::vector<SiblingCount>& counts = known->second;

  const std::size_t depth = elements_.size();
  const std::uint32_t parent = elements_.empty() ? 0 : elements_.back().startTag.end;
  while (!counts.empty() && counts.back().depth >= depth && counts.back().parent != parent) counts.pop_back();
  if (counts.empty() || counts.back().parent != parent) counts.push_back({depth, parent, 0});
  return elements_.emplace_back(OpenElement{known->first, ++counts.back().count, startTag, namespaces});
}

}  // namespace tamo::util::xml
