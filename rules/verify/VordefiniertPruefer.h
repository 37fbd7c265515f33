#pragma once

#include <string>
#include <string_view>

#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

class DarstellungsFormat;
class FormatPruefKontext;
struct Feldtyp;

struct VordefiniertPruefErgebnis {
  /// The verifier has answered; reporting is left to the caller.
  static VordefiniertPruefErgebnis ausFehlerId(int fehlerId) { return {fehlerId, 1, true}; }
  /// The check is over, and whatever there was to report has been reported.
  static VordefiniertPruefErgebnis ausErgebnis(int ergebnis) { return {0, ergebnis, false}; }

  int fehlerId;  ///< The verifier's id, 0 for a valid value. Counts when zuMelden is set.
  int ergebnis;  ///< 0 valid, 1 error, 2 hint. Counts when zuMelden is not set.
  bool zuMelden;
};

/// Checks and converts the values of one predefined field type. An unknown type name is accepted here and throws a
/// std::runtime_error once a value is checked or the key is asked for.
class VordefiniertPruefer {
 public:
  explicit VordefiniertPruefer(std::string_view typName);

  /// The error key under which the verifier's findings are reported.
  std::string getFehlerSchluessel() const;

  /// Itself reports only a tax number that cannot be converted and the hint for a test identification number.
  VordefiniertPruefErgebnis pruefeVordefiniert(const FormatPruefKontext& kontext) const;

  /// Changes only tax numbers, and only when the display format asks for it.
  IFeldtypVordefiniert::Konvertiert konvertiereVordefiniert(const std::string& wert, const DarstellungsFormat& format,
                                                            bool zurOberflaeche,
                                                            const IDefdatenSteuernummer* defdaten) const;

 private:
  bool konvertiert(const DarstellungsFormat& format) const;

  const Feldtyp* typ_;  // null for an unknown name
};

}  // namespace queltorules_30_0
