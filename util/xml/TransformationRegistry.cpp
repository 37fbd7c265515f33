/*
 * Keeps entries by index, each with a path, a function and the positions recorded for it; a lookup
 * by path searches for the index first.
 */
#include "util/xml/TransformationRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace tamo::util::xml {

int TransformationRegistry::addStaticValue(std::string path, std::string value) {
  ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(value)));
  // The function lives on the heap, so this pointer stays valid when ownedFunctions_ grows.
  return add(std::move(path), ownedFunctions_.back().get());
}

int TransformationRegistry::add(std::string path, ITransformationFunction* function) {
  if (function == nullptr) throw std::invalid_argument("Keine Transformationsfunktion fuer " + path);
  entries_.push_back({std::move(path), function, {}});
  return static_cast<int>(entries_.size()) - 1;
}

std::vector<TransformationRegistry::Position> TransformationRegistry::getPositions(int index) const {
  if (index < 0 || index >= std::ssize(entries_)) return {};
  return entries_[index].positions;
}

std::vector<TransformationRegistry::Position> TransformationRegistry::getPositions(std::string_view path) const {
  // An unknown path gives the index past the last entry, such as 3 with three entries, for which
  // the other overload returns nothing.
  return getPositions(static_cast<int>(std::ranges::find(entries_, path, &Entry::path) - entries_.begin()));
}

}  // namespace tamo::util::xml
