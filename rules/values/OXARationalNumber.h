#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/values/OXAString.h"
#include "rules/values/RationalNumber.h"

namespace queltorules_30_0 {

/// A number as rules see it: its value now, and which way values that are still missing could move it.
/// Arithmetic carries the flags along and answers ungueltig() for an invalid operand; comparisons ignore the flags.
class OXARationalNumber {
 public:
  explicit OXARationalNumber(std::string_view text) : zahl_(text) {}
  explicit OXARationalNumber(const RationalNumber& zahl, bool nichtPruefungsrelevant = false,
                             bool kannGroesserWerden = false, bool kannKleinerWerden = false)
      : zahl_(zahl),
        nichtPruefungsrelevant_(nichtPruefungsrelevant),
        kannGroesserWerden_(kannGroesserWerden),
        kannKleinerWerden_(kannKleinerWerden) {}
  /// A text that is missing or not relevant gives 0 with the matching flags.
  explicit OXARationalNumber(const OXAString& text);
  OXARationalNumber(const OXARationalNumber&) = default;
  OXARationalNumber& operator=(const OXARationalNumber&) = default;
  virtual ~OXARationalNumber() = default;

  /// What a field without a value reads as: 0, open in both directions.
  static OXARationalNumber leeresFeld() { return OXARationalNumber(0, false, true, true); }
  /// What a field reads as that rules must not judge.
  static OXARationalNumber nichtRelevant() { return OXARationalNumber(0, true, false, false); }
  static OXARationalNumber ungueltig() { return OXARationalNumber(RationalNumber::ungueltig()); }

  const RationalNumber& getZahl() const { return zahl_; }
  bool istUngueltig() const { return zahl_.istUngueltig(); }
  bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }
  bool kannGroesserWerden() const { return kannGroesserWerden_; }
  bool kannKleinerWerden() const { return kannKleinerWerden_; }

  OXARationalNumber kehrwert() const;
  OXARationalNumber abs() const;
  /// Both choose b when the values are equal.
  static OXARationalNumber max(const OXARationalNumber& a, const OXARationalNumber& b);
  static OXARationalNumber min(const OXARationalNumber& a, const OXARationalNumber& b);

  OXARationalNumber runde(int kommastellen) const { return gerundet(kommastellen, Rundung::Kaufmaennisch); }
  OXARationalNumber aufrunden(int kommastellen) const { return gerundet(kommastellen, Rundung::Auf); }
  OXARationalNumber abrunden(int kommastellen) const { return gerundet(kommastellen, Rundung::Ab); }

  /// Truncates toward zero. Throws DivisionByZero for an invalid value.
  std::int64_t toLong() const { return zahl_.toLong(); }
  /// For diagnostics: the fraction and the flags.
  std::string toString() const;

  friend bool operator==(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ == b.zahl_; }
  friend bool operator!=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ != b.zahl_; }
  friend bool operator<(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ < b.zahl_; }
  friend bool operator<=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ <= b.zahl_; }
  friend bool operator>(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ > b.zahl_; }
  friend bool operator>=(const OXARationalNumber& a, const OXARationalNumber& b) { return a.zahl_ >= b.zahl_; }

 private:
  OXARationalNumber gerundet(int kommastellen, Rundung modus) const;

  RationalNumber zahl_;
  bool nichtPruefungsrelevant_ = false;
  bool kannGroesserWerden_ = false;
  bool kannKleinerWerden_ = false;
};

OXARationalNumber operator+(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber operator-(const OXARationalNumber& a, const OXARationalNumber& b);
OXARationalNumber operator*(const OXARationalNumber& a, const OXARationalNumber& b);

}  // namespace queltorules_30_0
