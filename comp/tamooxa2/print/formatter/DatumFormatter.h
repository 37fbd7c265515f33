#pragma once

#include <string>

#include "comp/tamooxa2/print/formatter/DefaultFormatter.h"

namespace tamo::print2::businesslogic::formatter {

/// Writes a date as TT.MM.JJJJ where its pattern allows, taking a missing year from the context.
class DatumFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

/// Prints a range as stored. The Kennzahl column gets its digits, or for a few fields the days that fall in the year.
class DatumBereichFormatter : public DatumFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

}  // namespace tamo::print2::businesslogic::formatter
