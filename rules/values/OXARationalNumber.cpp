/*
 * Carries a number through arithmetic together with the directions in which missing values could
 * still move it. Each operation computes the plain value with RationalNumber and works out
 * separately whether the result may rise or fall. Most results pass through ergebnisAus, which
 * merges the relevance flags and lets an invalid number override everything else. The direction
 * flags say only that a move is possible, not how far it goes.
 */
#include "rules/values/OXARationalNumber.h"

namespace queltorules_30_0 {
namespace {

OXARationalNumber ergebnisAus(const OXARationalNumber& a, const OXARationalNumber& b, const RationalNumber& wert,
                              bool kannGroesserWerden, bool kannKleinerWerden) {
  // The invalid result starts with all flags cleared, so directions of the operands are lost here.
  if (a.istUngueltig() || b.istUngueltig() || wert.istUngueltig()) return OXARationalNumber::ungueltig();
  return OXARationalNumber(wert, a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant(), kannGroesserWerden,
                           kannKleinerWerden);
}

/// Whether a change of x alone can raise x * faktor.
bool kannHeben(const OXARationalNumber& x, const RationalNumber& faktor) {
  return (x.kannGroesserWerden() && faktor > 0) || (x.kannKleinerWerden() && faktor < 0);
}

/// Whether a change of x alone can lower x * faktor.
bool kannSenken(const OXARationalNumber& x, const RationalNumber& faktor) {
  return (x.kannKleinerWerden() && faktor > 0) || (x.kannGroesserWerden() && faktor < 0);
}

}  // namespace

// The text is parsed only when it is present and relevant. A missing one becomes 0 open both ways;
// one that is merely not relevant becomes 0 with closed directions.
OXARationalNumber::OXARationalNumber(const OXAString& text)
    : zahl_(text.wertFehlt() || text.istNichtPruefungsrelevant() ? RationalNumber(0) : RationalNumber(text.getWert())),
      nichtPruefungsrelevant_(text.istNichtPruefungsrelevant()),
      kannGroesserWerden_(text.wertFehlt()),
      kannKleinerWerden_(text.wertFehlt()) {}

OXARationalNumber operator+(const OXARationalNumber& a, const OXARationalNumber& b) {
  return ergebnisAus(a, b, a.getZahl() + b.getZahl(), a.kannGroesserWerden() || b.kannGroesserWerden(),
                     a.kannKleinerWerden() || b.kannKleinerWerden());
}

OXARationalNumber operator-(const OXARationalNumber& a, const OXARationalNumber& b) {
  // A growing subtrahend lowers the difference, so the flags of b count crosswise.
  return ergebnisAus(a, b, a.getZahl() - b.getZahl(), a.kannGroesserWerden() || b.kannKleinerWerden(),
                     a.kannKleinerWerden() || b.kannGroesserWerden());
}

OXARationalNumber operator*(const OXARationalNumber& a, const OXARationalNumber& b) {
  // Covers both factors moving at once, which kannHeben misses at zero: for 0 * 0 with both able
  // to grow, neither change alone raises the product, but both together do.
  const bool gleichlaeufig =
      (a.kannGroesserWerden() && b.kannGroesserWerden()) || (a.kannKleinerWerden() && b.kannKleinerWerden());
  const bool gegenlaeufig =
      (a.kannGroesserWerden() && b.kannKleinerWerden()) || (a.kannKleinerWerden() && b.kannGroesserWerden());
  return ergebnisAus(a, b, a.getZahl() * b.getZahl(),
                     gleichlaeufig || kannHeben(a, b.getZahl()) || kannHeben(b, a.getZahl()),
                     gegenlaeufig || kannSenken(a, b.getZahl()) || kannSenken(b, a.getZahl()));
}

OXARationalNumber OXARationalNumber::kehrwert() const {
  // The reciprocal falls as the value rises, except that it jumps where the value crosses zero.
  return OXARationalNumber(zahl_.kehrwert(), nichtPruefungsrelevant_,
                           kannKleinerWerden_ || (zahl_ < 0 && kannGroesserWerden_),
                           kannGroesserWerden_ || (zahl_ > 0 && kannKleinerWerden_));
}

OXARationalNumber OXARationalNumber::abs() const {
  // Any movement may raise the magnitude, because it can cross zero: 3 that can only fall might
  // become -10. Using the value as its own factor in kannSenken asks whether it can move toward
  // zero; at 0 the answer is no.
  return ergebnisAus(*this, *this, zahl_.abs(), kannGroesserWerden_ || kannKleinerWerden_, kannSenken(*this, zahl_));
}

OXARationalNumber OXARationalNumber::max(const OXARationalNumber& a, const OXARationalNumber& b) {
  const OXARationalNumber& wahl = a > b ? a : b;
  // Either operand can push the maximum up, but the flag for falling comes from the chosen one: 5
  // against a 3 that can grow gives a 5 that can grow.
  return ergebnisAus(a, b, wahl.zahl_, a.kannGroesserWerden_ || b.kannGroesserWerden_, wahl.kannKleinerWerden_);
}

OXARationalNumber OXARationalNumber::min(const OXARationalNumber& a, const OXARationalNumber& b) {
  const OXARationalNumber& wahl = a < b ? a : b;
  return ergebnisAus(a, b, wahl.zahl_, wahl.kannGroesserWerden_, a.kannKleinerWerden_ || b.kannKleinerWerden_);
}

OXARationalNumber OXARationalNumber::gerundet(int kommastellen, Rundung modus) const {
  // Answered before runde, which would throw for a negative number of places even when the value
  // is invalid.
  if (istUngueltig()) return ungueltig();
  return ergebnisAus(*this, *this, zahl_.runde(kommastellen, modus), kannGroesserWerden_, kannKleinerWerden_);
}

std::string OXARationalNumber::toString() const {
  const auto ziffer = [](bool flag) { return flag ? '1' : '0'; };
  return "[zahl: " + zahl_.toBruchText() + ";nichtPruefungsrelevant: " + ziffer(nichtPruefungsrelevant_) +
         ";kannGroesserWerden: " + ziffer(kannGroesserWerden_) + ";kannKleinerWerden: " + ziffer(kannKleinerWerden_) +
         ']';
}

}  // namespace queltorules_30_0
