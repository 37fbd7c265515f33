#include "rules/transform/zuordnung/IfCondition.h"

#include "rules/values/RationalNumber.h"

namespace queltorules_30_0 {

bool IfCondition::istErfuellt(std::string_view wert) const {
  const RationalNumber zahl(wert);
  const RationalNumber operand(operand_);
  switch (vergleich_) {
    case Operator::Groesser:
      return zahl > operand;
    case Operator::GroesserGleich:
      return zahl >= operand;
    case Operator::Kleiner:
      return zahl < operand;
    case Operator::KleinerGleich:
      return zahl <= operand;
    case Operator::Gleich:
      return zahl == operand;
    case Operator::Ungleich:
      return zahl != operand;
    default:
      return true;
  }
}

}  // namespace queltorules_30_0
