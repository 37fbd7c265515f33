#pragma once

#include <string_view>

#include "rules/values/OXARationalNumber.h"
#include "rules/values/Vergleichsoperator.h"
#include "rules/values/Wahrheit.h"

namespace boost::gregorian {
class date;
}

// The comparisons of rules. Each throws a std::runtime_error for an operator that its type does not have, but only
// when the operands can be compared at all.
namespace queltorules_30_0 {

/// Falsch when an operand is invalid or not relevant.
Wahrheit vergleicheZahl(Vergleichsoperator vergleich, const OXARationalNumber& a, const OXARationalNumber& b);

/// False when an operand is not-a-date.
bool vergleicheDatum(Vergleichsoperator vergleich, const boost::gregorian::date& a, const boost::gregorian::date& b);

/// Gleich and Ungleich only. False when an operand is empty.
bool vergleicheString(Vergleichsoperator vergleich, std::string_view a, std::string_view b);

}  // namespace queltorules_30_0
