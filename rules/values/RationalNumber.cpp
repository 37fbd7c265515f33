/*
 * Does exact fraction arithmetic by computing in 128 bits and narrowing the result to 64. Results
 * of arithmetic, parsing and rounding come together in gekuerzt, which normalises the sign,
 * reduces the fraction and marks what does not fit as invalid. The other methods depend on that
 * form: a valid number has a positive denominator. Invalid operands are filtered out before
 * calculating, so they spread without an exception until toLong is asked for an integer.
 */
#include "rules/values/RationalNumber.h"

#include <limits>
#include <numeric>
#include <utility>

namespace queltorules_30_0 {
namespace {

__extension__ using Int128 = __int128;

constexpr const char* kUngueltigerWert = "Ungültiger Wert";

/// Below this, a wide value has room for one more decimal digit.
constexpr Int128 kGrenze = Int128{1} << 123;

Int128 betrag(Int128 wert) { return wert < 0 ? -wert : wert; }

bool passtIn64Bit(Int128 wert) {
  return wert >= std::numeric_limits<std::int64_t>::min() && wert <= std::numeric_limits<std::int64_t>::max();
}

/// Of two positive values.
Int128 ggT(Int128 a, Int128 b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

void pruefeKommastellen(int kommastellen, const char* methode) {
  if (kommastellen >= 0) return;
  throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                           " darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden.");
}

/// Whether a magnitude goes up by one unit of the last place when rest/nenner of such a unit is dropped.
bool rundetVonNullWeg(Rundung modus, bool negativ, Int128 rest, Int128 nenner) {
  // The magnitude was cut toward zero, which already is upward for a negative number. For -2.5 to
  // no places, Auf keeps 2 and Ab takes 3.
  if (modus == Rundung::Auf) return rest != 0 && !negativ;
  if (modus == Rundung::Ab) return rest != 0 && negativ;
  // Reached for every other mode; exactly half goes up, so 2.5 becomes 3 and -2.5 becomes -3.
  return 2 * rest >= nenner;
}

}  // namespace

RationalNumber::RationalNumber(std::int64_t zaehler, std::int64_t nenner) : RationalNumber(gekuerzt(zaehler, nenner)) {}

// "-1,25" collects 125 over 100 and is reduced to -5/4. A text without digits is 0.
RationalNumber::RationalNumber(std::string_view text) {
  Breit zaehler = 0;
  Breit nenner = 1;
  bool nachDemKomma = false;
  bool negativ = false;
  for (const char zeichen : text) {
    nachDemKomma |= zeichen == '.' || zeichen == ',';
    negativ |= zeichen == '-';
    if (zeichen < '0' || zeichen > '9') continue;
    if (zaehler < kGrenze && nenner < kGrenze) {
      zaehler = zaehler * 10 + (zeichen - '0');
      if (nachDemKomma) nenner *= 10;
    } else if (!nachDemKomma || zeichen != '0') {  // trailing zeros need no room
      *this = ungueltig();
      return;
    }
  }
  *this = gekuerzt(negativ ? -zaehler : zaehler, nenner);
}

RationalNumber RationalNumber::gekuerzt(Breit zaehler, Breit nenner) {
  // Comparisons multiply crosswise and need a positive denominator, so the sign moves to the
  // numerator.
  if (nenner < 0) {
    zaehler = -zaehler;
    nenner = -nenner;
  }
  // Zero is left out because its divisor would be the whole denominator, turning 0/100 into 0/1.
  if (zaehler != 0 && nenner > 1) {
    const Breit teiler = ggT(betrag(zaehler), nenner);
    zaehler /= teiler;
    nenner /= teiler;
  }
  // Must precede the range check, which would otherwise make a zero invalid merely for its large
  // denominator.
  if (zaehler == 0 && !passtIn64Bit(nenner)) nenner = 1;
  if (!passtIn64Bit(zaehler) || !passtIn64Bit(nenner)) zaehler = nenner = 0;

  RationalNumber zahl(static_cast<std::int64_t>(zaehler));
  zahl.nenner_ = static_cast<std::int64_t>(nenner);
  zahl.wertUngueltig_ = nenner == 0;
  return zahl;
}

void RationalNumber::kuerze(bool erzwingen) {
  // Only a default-constructed number is still unmarked; the other constructors set the mark.
  if (erzwingen || !gekuerzt_) *this = gekuerzt(zaehler_, nenner_);
}

// Widened before negating, since the lowest 64-bit value has no positive counterpart there; its
// negation ends up invalid.
RationalNumber RationalNumber::operator-() const { return gekuerzt(-Breit{zaehler_}, nenner_); }

RationalNumber RationalNumber::abs() const { return zaehler_ < 0 ? -*this : *this; }

// The guard keeps an invalid 5/0 from turning into a valid 0/5. The reciprocal of zero becomes
// invalid through its zero denominator.
RationalNumber RationalNumber::kehrwert() const { return wertUngueltig_ ? *this : gekuerzt(nenner_, zaehler_); }

RationalNumber RationalNumber::addiere(const RationalNumber& b, int vorzeichen) const {
  if (!gueltig(*this, b)) return ungueltig();
  // Dividing by the common divisor keeps the terms small: for 1/4 + 1/6 it is 2, the factors are 3
  // and 2, and the sum is 5/12.
  const std::int64_t teiler = std::gcd(nenner_, b.nenner_);
  const Breit faktorA = b.nenner_ / teiler;
  const Breit faktorB = nenner_ / teiler;
  return gekuerzt(zaehler_ * faktorA + b.zaehler_ * faktorB * vorzeichen, b.nenner_ * faktorB);
}

RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) { return a.addiere(b, 1); }

RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) { return a.addiere(b, -1); }

RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
  if (!RationalNumber::gueltig(a, b)) return RationalNumber::ungueltig();
  return RationalNumber::gekuerzt(Int128{a.zaehler_} * b.zaehler_, Int128{a.nenner_} * b.nenner_);
}

RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) {
  if (!RationalNumber::gueltig(a, b) || b.zaehler_ == 0) return RationalNumber::ungueltig();
  return RationalNumber::gekuerzt(Int128{a.zaehler_} * b.nenner_, Int128{a.nenner_} * b.zaehler_);
}

bool operator<(const RationalNumber& a, const RationalNumber& b) {
  return RationalNumber::gueltig(a, b) && Int128{a.zaehler_} * b.nenner_ < Int128{b.zaehler_} * a.nenner_;
}

bool RationalNumber::weichtAb(const RationalNumber& andere, int toleranz) const {
  if (!gueltig(*this, andere)) return false;
  const Breit abstand = betrag(Breit{zaehler_} * andere.nenner_ - Breit{andere.zaehler_} * nenner_);
  const Breit nenner = Breit{nenner_} * andere.nenner_;
  // Against a whole tolerance, the distance rounded up compares just like the exact one: 5/2 and 1
  // are 3/2 apart, which counts as 2 and exceeds 1. Multiplying the tolerance by the denominator
  // instead could overflow 128 bits.
  const Breit aufgerundet = abstand / nenner + (abstand % nenner != 0 ? 1 : 0);
  return aufgerundet > toleranz;
}

std::int64_t RationalNumber::toLong() const {
  if (wertUngueltig_) throw DivisionByZero(*this);
  return zaehler_ / nenner_;
}

RationalNumber RationalNumber::runde(int kommastellen, Rundung modus) const {
  pruefeKommastellen(kommastellen, "runde");
  if (wertUngueltig_) return *this;

  // Long division on the magnitude. For 2/3 to two places, ziffern grows 0, 6, 66 with rest 2 each
  // time; commercial rounding then gives 67 over 100.
  Breit ziffern = betrag(zaehler_) / nenner_;
  Breit rest = betrag(zaehler_) % nenner_;
  Breit faktor = 1;
  for (int stelle = 0; stelle < kommastellen; ++stelle) {
    // Without a remainder the number is already exact at this place and can be returned as it is;
    // otherwise the wanted digits do not fit.
    if (ziffern >= kGrenze || faktor >= kGrenze) return rest == 0 ? *this : ungueltig();
    ziffern = ziffern * 10 + rest * 10 / nenner_;
    rest = rest * 10 % nenner_;
    faktor *= 10;
  }
  if (rundetVonNullWeg(modus, zaehler_ < 0, rest, nenner_)) ++ziffern;
  return gekuerzt(zaehler_ < 0 ? -ziffern : ziffern, faktor);
}

std::string RationalNumber::toString(int kommastellen, Rundung modus) const {
  pruefeKommastellen(kommastellen, "toString");
  const RationalNumber zahl = runde(kommastellen, modus);
  if (zahl.wertUngueltig_) return kUngueltigerWert;

  // The sign is taken after rounding, so -0.4 to no places prints "0" and not "-0".
  std::string text = zahl.zaehler_ < 0 ? "-" : "";
  text += std::to_string(static_cast<std::uint64_t>(betrag(zahl.zaehler_) / zahl.nenner_));
  if (kommastellen > 0) text += ',';
  // The rounded denominator divides a power of ten, so these digits come out exactly and nothing
  // is cut off.
  Breit rest = betrag(zahl.zaehler_) % zahl.nenner_;
  for (int stelle = 0; stelle < kommastellen; ++stelle) {
    text += static_cast<char>('0' + rest * 10 / zahl.nenner_);
    rest = rest * 10 % zahl.nenner_;
  }
  return text;
}

std::string RationalNumber::toBruchText() const {
  if (wertUngueltig_) return kUngueltigerWert;
  // A zero may show the denominator it was read with: "0,00" gives "0/100".
  return nenner_ == 1 ? std::to_string(zaehler_) : std::to_string(zaehler_) + '/' + std::to_string(nenner_);
}

DivisionByZero::DivisionByZero(const RationalNumber& zahl)
    : std::runtime_error("In Class RationalNumber. [Zaehler=" + std::to_string(zahl.getZaehler()) + ", Nenner=" +
                         std::to_string(zahl.getNenner()) + ", Gekuerzt=" + (zahl.istGekuerzt() ? '1' : '0') +
                         ", WertUngueltig=" + (zahl.istUngueltig() ? '1' : '0') + ']') {}

}  // namespace queltorules_30_0
