#pragma once

#include <string>

#include "comp/tamooxa2/print/formatter/Formatter.h"

namespace tamo::print2::businesslogic::formatter {

/// Writes numbers the German way, such as -1.234,56. A year stays as it is and leaves `kennzahlWert` alone.
class ZahlFormatter : public Formatter {
 public:
  std::string format(const FieldContext& ctx, std::string* kennzahlWert) const override;

  static std::string ersetzeDezimalpunkt(const std::string& zahl);
  /// Reads a number that does not end in two decimals as cents: -5 gives -0,05.
  static std::string formatiereCent(const std::string& zahl);
  static std::string gruppiereTausender(const std::string& zahl);
  /// Square metres as hectares/ares/square metres.
  static std::string formatiereFlaeche(const std::string& zahl);
};

// The field's decimal places decide about cents, not these classes.
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

}  // namespace tamo::print2::businesslogic::formatter
