#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace queltorules_30_0 {

enum class Rundung : std::int32_t {
  Kaufmaennisch = 0,  // halves away from zero; any unlisted code acts like this one
  Auf = 1,            // toward positive infinity
  Ab = 2,             // toward negative infinity
};

/// An exact fraction of 64-bit integers in lowest terms; only a zero keeps the denominator it came with.
///
/// Nothing overflows: a result that does not fit is invalid, as is a quotient by zero. Arithmetic passes an invalid
/// operand on, and every comparison with one is false, `!=` included.
class RationalNumber {
 public:
  RationalNumber() = default;
  RationalNumber(std::int64_t wert) : zaehler_(wert), gekuerzt_(true) {}
  RationalNumber(std::int64_t zaehler, std::int64_t nenner);
  /// Reads the digits. The first '.' or ',' starts the decimals, a '-' anywhere is the sign, the rest is skipped.
  explicit RationalNumber(std::string_view text);

  /// 0/0.
  static RationalNumber ungueltig() { return {0, 0}; }

  std::int64_t getZaehler() const { return zaehler_; }
  std::int64_t getNenner() const { return nenner_; }
  bool istGekuerzt() const { return gekuerzt_; }
  bool istUngueltig() const { return wertUngueltig_; }

  void kuerze(bool erzwingen = false);

  RationalNumber operator-() const;
  RationalNumber abs() const;
  RationalNumber kehrwert() const;

  friend RationalNumber operator+(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator-(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator*(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator/(const RationalNumber& a, const RationalNumber& b);

  friend bool operator<(const RationalNumber& a, const RationalNumber& b);
  friend bool operator>(const RationalNumber& a, const RationalNumber& b) { return b < a; }
  friend bool operator<=(const RationalNumber& a, const RationalNumber& b) { return gueltig(a, b) && !(b < a); }
  friend bool operator>=(const RationalNumber& a, const RationalNumber& b) { return b <= a; }
  friend bool operator==(const RationalNumber& a, const RationalNumber& b) { return a <= b && b <= a; }
  friend bool operator!=(const RationalNumber& a, const RationalNumber& b) { return a < b || b < a; }

  /// Whether |this - andere| > toleranz, also where the difference itself would not fit.
  bool weichtAb(const RationalNumber& andere, int toleranz) const;

  /// Truncates toward zero. Throws DivisionByZero for an invalid value.
  std::int64_t toLong() const;

  /// Throws a std::runtime_error for a negative number of places.
  RationalNumber runde(int kommastellen, Rundung modus) const;

  /// Rounded, with exactly that many places after a ','; "Ungültiger Wert" for an invalid value. Throws like runde.
  std::string toString(int kommastellen, Rundung modus) const;

  /// For diagnostics: "3", "-1/8" or "Ungültiger Wert".
  std::string toBruchText() const;

 private:
  /// Wide enough for a sum of two products of 64-bit values.
  __extension__ using Breit = __int128;

  static RationalNumber gekuerzt(Breit zaehler, Breit nenner);
  static bool gueltig(const RationalNumber& a, const RationalNumber& b) {
    return !a.wertUngueltig_ && !b.wertUngueltig_;
  }
  RationalNumber addiere(const RationalNumber& b, int vorzeichen) const;

  std::int64_t zaehler_ = 0;
  std::int64_t nenner_ = 1;
  bool gekuerzt_ = false;
  bool wertUngueltig_ = false;
};

class DivisionByZero : public std::runtime_error {
 public:
  explicit DivisionByZero(const RationalNumber& zahl);
};

}  // namespace queltorules_30_0
