#pragma once

#include <string>

#include "comp/tamooxa2/print/formatter/FieldContext.h"

namespace tamo::print2::businesslogic::formatter {

/// Turns a stored value into print. Formatters have no state, and print as stored what they cannot make sense of.
class Formatter : public BaseObject {
 public:
  /// The text for the field's row. `kennzahlWert` may be null; it receives the text for the Kennzahl column.
  virtual std::string format(const FieldContext& ctx, std::string* kennzahlWert) const = 0;

 protected:
  /// Gives `wert` for both texts.
  static std::string beide(std::string wert, std::string* kennzahlWert);
  static void setze(std::string* kennzahlWert, const std::string& wert);
};

/// The formatter for a field format; it lives until the library is unloaded. An unknown name is logged and changed to
/// "String".
const Formatter* getFormatter(std::string& feldformat);

std::string nurZiffern(const std::string& text);

}  // namespace tamo::print2::businesslogic::formatter
