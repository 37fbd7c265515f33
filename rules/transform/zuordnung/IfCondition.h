#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace queltorules_30_0 {

/// A condition on the number that is about to be taken over.
class IfCondition {
 public:
  /// Not the codes of Vergleichsoperator. An unlisted code acts like Immer.
  enum class Operator : std::int32_t {
    Groesser = 0,
    GroesserGleich = 1,
    Kleiner = 2,
    KleinerGleich = 3,
    Gleich = 4,
    Ungleich = 5,
    Immer = 6,
  };

  IfCondition() = default;
  IfCondition(Operator vergleich, std::string operand) : vergleich_(vergleich), operand_(std::move(operand)) {}
  IfCondition(const IfCondition&) = default;
  IfCondition& operator=(const IfCondition&) = default;
  virtual ~IfCondition() = default;

  /// The value stands on the left.
  bool istErfuellt(std::string_view wert) const;

 private:
  Operator vergleich_ = Operator::Immer;
  std::string operand_;
};

}  // namespace queltorules_30_0
