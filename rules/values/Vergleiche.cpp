/*
 * Decides the comparisons that rules ask for on numbers, dates and texts. Operands that cannot be
 * compared end the call with a negative result before the operator is looked at, so an unsupported
 * operator throws only for usable operands. Numbers and dates share one ordering helper. Numbers
 * alone go a step further: a comparison that holds is then tested for whether open values could
 * still undo it.
 */
#include "rules/values/Vergleiche.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <boost/date_time/gregorian/greg_date.hpp>

namespace queltorules_30_0 {
namespace {

[[noreturn]] void wirfCodefehler(const std::string& grund) {
  throw std::runtime_error("Fehlerhafte Codeerzeugung: " + grund);
}

std::string unbekannt(Vergleichsoperator vergleich) {
  return "Unbekannter Vergleichsoperator <" + std::to_string(vergleich) + '>';
}

// Relies on the codes 0 to 5 being contiguous, so Gleich and Ungleich count as orderings too.
bool istOrdnung(Vergleichsoperator vergleich) { return vergleich >= Groesser && vergleich <= KleinerGleich; }

// Needs only operator< of the type; if neither operand is less, they count as equal.
template <typename Wert>
bool ordne(Vergleichsoperator vergleich, const Wert& a, const Wert& b) {
  if (a < b) return vergleich == Kleiner || vergleich == KleinerGleich || vergleich == Ungleich;
  if (b < a) return vergleich == Groesser || vergleich == GroesserGleich || vergleich == Ungleich;
  return vergleich == Gleich || vergleich == GroesserGleich || vergleich == KleinerGleich;
}

// The code minus 8 is the index: code 9 gives 5. The range test keeps 6, 7 and 12 away from the
// array.
std::optional<int> toleranzVon(Vergleichsoperator vergleich) {
  constexpr int kToleranzen[] = {10, 5, 2, 1};
  if (vergleich < AbweichungUeber10 || vergleich > AbweichungUeber1) return std::nullopt;
  return kToleranzen[vergleich - AbweichungUeber10];
}

bool trifftZu(Vergleichsoperator vergleich, const RationalNumber& a, const RationalNumber& b) {
  if (istOrdnung(vergleich)) return ordne(vergleich, a, b);
  if (const auto toleranz = toleranzVon(vergleich)) return a.weichtAb(b, *toleranz);
  wirfCodefehler(unbekannt(vergleich));
}

/// Whether open values could undo a comparison that holds now.
bool kannKippen(Vergleichsoperator vergleich, const OXARationalNumber& a, const OXARationalNumber& b) {
  // The gap closes from either side: the smaller operand may grow or the larger one shrink.
  const bool aKannAufholen = a.kannGroesserWerden() || b.kannKleinerWerden();
  const bool bKannAufholen = b.kannGroesserWerden() || a.kannKleinerWerden();
  if (vergleich == Gleich) return aKannAufholen || bKannAufholen;
  // KleinerGleich is named because a == b also satisfies it, and there a < b would pick the wrong
  // side. Ungleich and the tolerances have no fixed direction, so the present order decides.
  return vergleich == KleinerGleich || a < b ? aKannAufholen : bKannAufholen;
}

}  // namespace

Wahrheit vergleicheZahl(Vergleichsoperator vergleich, const OXARationalNumber& a, const OXARationalNumber& b) {
  if (a.istUngueltig() || b.istUngueltig()) return Falsch;
  if (a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant()) return Falsch;
  if (!trifftZu(vergleich, a.getZahl(), b.getZahl())) return Falsch;
  return kannKippen(vergleich, a, b) ? WahrSolangeOffen : Wahr;
}

bool vergleicheDatum(Vergleichsoperator vergleich, const boost::gregorian::date& a, const boost::gregorian::date& b) {
  if (a.is_not_a_date() || b.is_not_a_date()) return false;
  if (!istOrdnung(vergleich)) wirfCodefehler(unbekannt(vergleich) + '\n');
  return ordne(vergleich, a, b);
}

bool vergleicheString(Vergleichsoperator vergleich, std::string_view a, std::string_view b) {
  // Comes first, so even Ungleich is false when just one text is empty.
  if (a.empty() || b.empty()) return false;
  if (vergleich == Gleich) return a == b;
  if (vergleich == Ungleich) return a != b;
  if (istOrdnung(vergleich)) wirfCodefehler("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
  if (toleranzVon(vergleich)) wirfCodefehler("Aufruf eines ToleranzVergleichs mit Stringparametern");
  wirfCodefehler(unbekannt(vergleich) + '\n');
}

}  // namespace queltorules_30_0
