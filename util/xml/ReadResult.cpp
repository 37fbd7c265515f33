/*
 * Answers questions about recorded matches by following indexes through one shared ResultStore. A
 * result is a window of entryCount_ entries from firstEntry_ on. findEntry turns an index into an
 * entry, whose list of matches leads to the locations that ranges, values and namespaces are made
 * from. getResult and getResults open the window of the children under a match, so going deeper
 * copies no matches.
 */
#include "util/xml/ReadResult.h"

#include <utility>

#include "util/xml/Fragment.h"
#include "util/xml/ResultStore.h"

namespace tamo::util::xml {
namespace {

/// What `project` makes of the location of each match; the entry may be null.
template <class Projection>
auto collect(const ResultStore* store, const ResultEntry* entry, Projection project) {
  std::vector<decltype(project(Location{}))> values;
  if (entry == nullptr) return values;
  values.reserve(entry->count);
  // The count ends the loop, not the end of the list: with a count of 2 and three linked matches,
  // the third is still open and has no location.
  for (auto match = entry->first; values.size() < entry->count; match = store->matches[match].next) {
    values.push_back(project(store->matches[match].location));
  }
  return values;
}

std::string valueAt(const Location& location, const ResultStore& store, const ResultEntry& entry) {
  // Without a transcoder a match still counts but its value is empty, so only getCount tells
  // whether there is one.
  if (!store.transcoder) return {};
  return resolveFragment(location.content.in(store.document), *store.transcoder, store.nodes[entry.node].step);
}

void unpack(std::string_view range, const char*& start, std::size_t& length) {
  start = range.data();
  length = range.size();
}

}  // namespace

ReadResult::ReadResult(ErrorCode errorCode, std::string errorText)
    : errorCode_(errorCode), errorText_(std::move(errorText)) {}

ReadResult::ReadResult(std::shared_ptr<const ResultStore> store, ErrorCode errorCode, std::string errorText)
    : store_(std::move(store)), errorCode_(errorCode), errorText_(std::move(errorText)) {
  // The first match is the root's own, and its nested entries are the top level. Without it
  // entryCount_ stays 0 and every lookup finds nothing.
  if (!store_ || store_->matches.empty()) return;
  firstEntry_ = store_->matches.front().nested;
  entryCount_ = static_cast<int>(store_->nodes.front().children.size());
}

bool ReadResult::isEncodingDeclared() const { return store_ && store_->encodingDeclared; }

// Of several children with the same path, the first that has matched is found.
int ReadResult::indexOf(std::string_view path) const {
  for (int index = 0; index < entryCount_; ++index) {
    const ResultEntry* entry = findEntry(index);
    if (entry != nullptr && store_->nodes[entry->node].step == path) return index;
  }
  return -1;
}

std::string ReadResult::getPath(int index) const {
  const ResultEntry* entry = findEntry(index);
  return entry == nullptr ? std::string() : store_->nodes[entry->node].step;
}

int ReadResult::getCount(int index) const {
  const ResultEntry* entry = findEntry(index);
  return entry == nullptr ? 0 : static_cast<int>(entry->count);
}

bool ReadResult::getFirstRange(int index, const char*& start, std::size_t& length) const {
  const ResultEntry* entry = findEntry(index);
  // `first` may name an open match while the count is still 0, and that has no range yet.
  if (entry == nullptr || entry->count == 0) return false;
  unpack(store_->matches[entry->first].location.content.in(store_->document), start, length);
  return true;
}

std::vector<std::string_view> ReadResult::getRanges(int index) const {
  return collect(store_.get(), findEntry(index),
                 [this](const Location& location) { return location.content.in(store_->document); });
}

bool ReadResult::getRange(int index, int k, const char*& start, std::size_t& length) const {
  if (k < 0 || k >= getCount(index)) return false;
  // The entry cannot be null here, since getCount would have given 0.
  std::uint32_t match = findEntry(index)->first;
  for (; k > 0; --k) match = store_->matches[match].next;
  unpack(store_->matches[match].location.element.in(store_->document), start, length);
  return true;
}

std::vector<std::shared_ptr<const NamespaceMap>> ReadResult::getNamespaces(int index) const {
  return collect(store_.get(), findEntry(index), [this](const Location& location) {
    NamespaceMap inScope;
    for (auto link = location.namespaces; link != kNoIndex; link = store_->namespaces[link].outer) {
      // The chain runs from the inside out and emplace keeps what is there, so the innermost
      // declaration of a prefix wins.
      inScope.emplace(store_->namespaces[link].prefix, store_->namespaces[link].uri);
    }
    return std::make_shared<const NamespaceMap>(std::move(inScope));
  });
}

std::string ReadResult::getValue(int index) const {
  const ResultEntry* entry = findEntry(index);
  if (entry == nullptr || entry->count == 0) return {};
  return valueAt(store_->matches[entry->first].location, *store_, *entry);
}

std::vector<std::string> ReadResult::getValues(int index) const {
  const ResultEntry* entry = findEntry(index);
  return collect(store_.get(), entry, [&](const Location& location) { return valueAt(location, *store_, *entry); });
}

ReadResult ReadResult::getResult(int index) const {
  const ResultEntry* entry = findEntry(index);
  // The count is not asked, so nested matches can be reached even when the parent's match is still
  // open.
  if (entry == nullptr || entry->first == kNoIndex || store_->matches[entry->first].nested == kNoIndex) {
    return {NoResults, "No results"};
  }
  return nested(*entry, store_->matches[entry->first].nested);
}

std::vector<ReadResult> ReadResult::getResults(int index) const {
  std::vector<ReadResult> results;
  const ResultEntry* entry = findEntry(index);
  if (entry == nullptr || store_->nodes[entry->node].children.empty()) return results;
  results.reserve(entry->count);
  // Runs to the end of the list, so an open match adds a result: a count of 2 can give 3 results
  // but only 2 values.
  for (auto match = entry->first; match != kNoIndex; match = store_->matches[match].next) {
    results.push_back(nested(*entry, store_->matches[match].nested));
  }
  return results;
}

/// Null for an index out of range and for a node that never matched.
const ResultEntry* ReadResult::findEntry(int index) const {
  if (!store_ || index < 0 || index >= entryCount_) return nullptr;
  // Siblings' entries stand side by side: from a firstEntry_ of 4, index 2 leads to entry 6.
  const ResultEntry& entry = store_->entries[firstEntry_ + index];
  return entry.node == kNoIndex ? nullptr : &entry;
}

ReadResult ReadResult::nested(const ResultEntry& parent, std::uint32_t firstEntry) const {
  // An error of the outer result is not passed on; the nested one says NoError.
  ReadResult result;
  result.store_ = store_;
  result.firstEntry_ = firstEntry;
  result.entryCount_ = static_cast<int>(store_->nodes[parent.node].children.size());
  return result;
}

}  // namespace tamo::util::xml
