#pragma once

#include <string>

#include "comp/tamooxa2/print/formatter/Formatter.h"

namespace tamo::print2::businesslogic::formatter {

/// Prints the value as stored.
class DefaultFormatter : public Formatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

class StringFormatter : public DefaultFormatter {};

/// Spells out "true" in the forms that store it so.
class JaFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

/// Spells out "true" and "false" in the forms that store them so.
class JaNeinFormatter : public JaFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

/// Shows a tax number in the form of its state, and keeps only the digits of a short date for the Kennzahl column.
class VordefiniertFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

/// Prints the display text where the page description has the variable "oberflaechenwertDrucken".
class EnumerationFormatter : public DefaultFormatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;
};

}  // namespace tamo::print2::businesslogic::formatter
