#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamo::util::xml {

class ITransformationFunction {
 public:
  virtual ~ITransformationFunction() = default;

  /// From an element's content to its new content, both as raw XML.
  virtual std::string apply(const std::string& content) = 0;
};

class StaticTransformationFunction : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string value) : value_(std::move(value)) {}

  std::string apply(const std::string& /*content*/) override { return value_; }

 private:
  std::string value_;
};

/// Says which elements get new content in a copy of a document, and learns where in the copy that content stands.
/// The elements should not lie within one another.
class TransformationRegistry {
 public:
  /// Offset and length.
  using Position = std::pair<std::uint32_t, std::uint32_t>;

  struct Entry {
    std::string path;
    ITransformationFunction* function;
    std::vector<Position> positions;
  };

  /// Both return the index of the new entry. The function stays the caller's; null throws std::invalid_argument.
  int addStaticValue(std::string path, std::string value);
  int add(std::string path, ITransformationFunction* function);

  const std::vector<Entry>& getEntries() const { return entries_; }

  /// Throws std::out_of_range for an unknown index.
  void addPosition(int index, Position position) { entries_.at(index).positions.push_back(position); }

  /// Empty for an unknown index or path.
  std::vector<Position> getPositions(int index) const;
  std::vector<Position> getPositions(std::string_view path) const;

 private:
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

}  // namespace tamo::util::xml
