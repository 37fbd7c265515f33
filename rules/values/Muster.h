#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace queltorules_30_0 {

/// A regular expression in Perl syntax, compiled once and matched against whole values. Copies share the compiled
/// form. Matching backtracks, so bound the length of a value from outside before it gets here.
class Muster {
 public:
  /// Throws a std::runtime_error for a malformed expression.
  explicit Muster(std::string_view ausdruck);

  bool passt(std::string_view wert) const;

  /// The whole value at position 0 and the groups after it, as views into the value; nothing when it does not match.
  std::optional<std::vector<std::string_view>> gruppen(std::string_view wert) const;

 private:
  struct Kompilat;
  std::shared_ptr<const Kompilat> kompilat_;
};

}  // namespace queltorules_30_0
