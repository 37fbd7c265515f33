/*
 * Covers numbers and dates that carry flags about values still open, and the comparisons built on
 * them. Arithmetic passes the flags along, and the comparisons use them to tell a final result
 * from one that later input could undo. Dates turn into such numbers through dauer and getTeil,
 * which is why the helper z serves for most expected values.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "rules/values/OXADate.h"
#include "rules/values/Vergleiche.h"

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;
using testing::StrEq;
using testing::ThrowsMessage;
using Zahl = OXARationalNumber;

/// A number followed by its flags: G can grow, K can shrink, N not relevant.
Zahl z(std::string_view text) {
  // The number parser skips letters, so the same text can hold both parts: "2KN" is the number 2
  // with K and N set.
  const auto hat = [&](char flag) { return text.find(flag) != std::string_view::npos; };
  return Zahl(RationalNumber(text), hat('N'), hat('G'), hat('K'));
}

// Subtracting, or multiplying by a negative number, swaps G and K: 1 - 2G is -1K. Two zeros that
// can shrink may both become negative, so their product can only grow. A plain zero factor removes
// the flags, because the product stays 0.
TEST(OXARationalNumber, CarriesTheFlagsThroughArithmetic) {
  // For reciprocals and absolute values it matters whether the number can cross zero. 2K may fall
  // to 1, whose reciprocal is larger, or below zero, where it is negative, hence 0,5GK. 2G only
  // moves away from zero and gives 0,5K.
  const struct {
    // For max only growth of the smaller operand counts: 2GK can rise above 3 but cannot pull the
    // maximum below it, so the result is 3G. min mirrors this.
    Zahl ist, soll;
  } faelle[] = {{z("1G") + z("2"), z("3G")},
                {z("1") + z("2KN"), z("3KN")},
                {z("1") - z("2G"), z("-1K")},
                {z("1G") - z("2K"), z("-1G")},
                {z("2G") * z("3"), z("6G")},
                {z("2G") * z("-3"), z("-6K")},
                {z("-2") * z("3K"), z("-6G")},
                {z("2") * z("3K"), z("6K")},
                {z("2GK") * z("0"), z("0")},
                {z("0K") * z("0K"), z("0G")},
                {z("0G") * z("0K"), z("0K")},
                {z("2G").kehrwert(), z("0,5K")},
                {z("2K").kehrwert(), z("0,5GK")},
                {z("-2G").kehrwert(), z("-0,5GK")},
                {z("-2K").kehrwert(), z("-0,5G")},
                {z("-2G").abs(), z("2GK")},
                {z("-2K").abs(), z("2G")},
                {Zahl::max(z("3"), z("2GK")), z("3G")},
                {Zahl::max(z("2K"), z("2")), z("2")},
                {Zahl::min(z("1"), z("2GK")), z("1K")},
                {Zahl::min(z("2"), z("2G")), z("2G")},
                {z("-2,5GN").runde(0), z("-3GN")},
                {z("2,1K").aufrunden(0), z("3K")},
                {z("2,9").abrunden(0), z("2")},
                {z("1GN") + Zahl::ungueltig(), Zahl::ungueltig()},
                {Zahl::max(Zahl::ungueltig(), z("1")), Zahl::ungueltig()},
                {z("9999999999G") * z("9999999999"), Zahl::ungueltig()},
                {Zahl(OXAString("7,5")), z("7,5")},
                {Zahl(OXAString("7", true, false)), z("0GK")},
                {Zahl(OXAString("7", false, true)), z("0N")}};
  // The text contains the flags as well as the number, so comparing it checks both.
  for (const auto& fall : faelle) EXPECT_EQ(fall.ist.toString(), fall.soll.toString()) << &fall - faelle;
  EXPECT_EQ(z("0,5G").toString(), "[zahl: 1/2;nichtPruefungsrelevant: 0;kannGroesserWerden: 1;kannKleinerWerden: 0]");
}

// Falsch is final even if a flag could still turn it to true, as in 0GK > 0. A true result is open
// only if a flag points towards undoing it: 1K != 2 is certain, since 1 can only move away, but 2K
// may still fall to 1.
TEST(Vergleiche, NumbersAreOpenWhenAMissingValueCouldUndoTheResult) {
  const struct {
    // An operand with N, or one too large to be represented, makes the comparison false, even for
    // Ungleich.
    const char* a;
    // The deviation operators ask for more than the tolerance: a gap of 10 is not over 10, one of
    // 10,01 is. The gap between plus and minus 9000000000000000000 no longer fits 64 bits and must
    // still count as large.
    Vergleichsoperator vergleich;
    const char* b;
    Wahrheit soll;
  } faelle[] = {{"0GK", Groesser, "-1", WahrSolangeOffen},
                {"0GK", Groesser, "0", Falsch},
                {"2G", Groesser, "1K", Wahr},
                {"1G", GroesserGleich, "1K", Wahr},
                {"1", GroesserGleich, "1G", WahrSolangeOffen},
                {"1K", KleinerGleich, "1G", Wahr},
                {"1G", KleinerGleich, "1", WahrSolangeOffen},
                {"1", Kleiner, "2K", WahrSolangeOffen},
                {"1", Kleiner, "1", Falsch},
                {"5", Gleich, "5", Wahr},
                {"5G", Gleich, "5", WahrSolangeOffen},
                {"5", Gleich, "5G", WahrSolangeOffen},
                {"1K", Ungleich, "2", Wahr},
                {"2K", Ungleich, "1", WahrSolangeOffen},
                {"5N", Gleich, "5", Falsch},
                {"1", Ungleich, "99999999999999999999", Falsch},
                {"0", AbweichungUeber10, "10", Falsch},
                {"0G", AbweichungUeber10, "10,01", WahrSolangeOffen},
                {"5", AbweichungUeber5, "0", Falsch},
                {"5,01G", AbweichungUeber5, "0", Wahr},
                {"1", AbweichungUeber2, "-1", Falsch},
                {"1", AbweichungUeber2, "-1,01", Wahr},
                {"1,5", AbweichungUeber1, "0,5", Falsch},
                {"1,51", AbweichungUeber1, "0,5", Wahr},
                {"9000000000000000000", AbweichungUeber1, "-9000000000000000000", Wahr},
                {"1N", PasstNicht, "1", Falsch}};
  for (const auto& [a, vergleich, b, soll] : faelle) {
    EXPECT_EQ(vergleicheZahl(vergleich, z(a), z(b)), soll) << a << " op" << vergleich << ' ' << b;
  }
}

TEST(Vergleiche, AbsentDatesAndTextsFailBeforeTheOperatorIsLookedAt) {
  EXPECT_TRUE(vergleicheDatum(Kleiner, date(2017, 1, 1), date(2017, 1, 2)));
  // A default-constructed date is not a date, and with one on either side even Ungleich answers
  // false.
  EXPECT_FALSE(vergleicheDatum(Ungleich, date(2017, 1, 1), date()));
  EXPECT_FALSE(vergleicheDatum(PasstNicht, date(), date(2017, 1, 1)));
  EXPECT_TRUE(vergleicheString(Gleich, "a", "a"));
  EXPECT_TRUE(vergleicheString(Ungleich, "a", "A"));
  EXPECT_FALSE(vergleicheString(Ungleich, "a", ""));
  // The empty operand decides before the operator is examined. With two filled texts an ordering
  // operator throws instead, as the next test shows for Groesser.
  EXPECT_FALSE(vergleicheString(Kleiner, "", "a"));
}

TEST(Vergleiche, RejectOperatorsThatTheTypeLacks) {
  // Compares the entire message, so the line break at the end of some of them has to match too.
  const auto wirft = [](const std::string& grund) {
    return ThrowsMessage<std::runtime_error>(StrEq("Fehlerhafte Codeerzeugung: " + grund));
  };
  EXPECT_THAT([] { vergleicheZahl(Vergleichsoperator{7}, z("1"), z("1")); },
              wirft("Unbekannter Vergleichsoperator <7>"));
  EXPECT_THAT([] { vergleicheDatum(AbweichungUeber10, date(2017, 1, 1), date(2017, 1, 1)); },
              wirft("Unbekannter Vergleichsoperator <8>\n"));
  EXPECT_THAT([] { vergleicheString(PasstNicht, "a", "b"); }, wirft("Unbekannter Vergleichsoperator <12>\n"));
  EXPECT_THAT([] { vergleicheString(Groesser, "a", "b"); },
              wirft("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
  EXPECT_THAT([] { vergleicheString(AbweichungUeber1, "a", "b"); },
              wirft("Aufruf eines ToleranzVergleichs mit Stringparametern"));
}

TEST(OXADate, CountsWholeUnitsInBothDirections) {
  // Reaching the end of a shorter month completes the month: 31 January to 28 February is one
  // month, and 29 February 2016 to 28 February 2017 a full year. From 28 February to 27 March a
  // day is missing. The last row ends on the final day that the Boost calendar supports, so
  // counting must not step beyond it.
  const struct {
    date von, bis;
    int tage, monate, jahre;
  } faelle[] = {{{2017, 1, 31}, {2017, 2, 28}, 28, 1, 0},   {{2017, 2, 28}, {2017, 3, 27}, 27, 0, 0},
                {{2017, 2, 28}, {2017, 3, 28}, 28, 1, 0},   {{2016, 3, 1}, {2017, 2, 28}, 364, 11, 0},
                {{2015, 2, 28}, {2016, 2, 28}, 365, 12, 1}, {{2016, 2, 29}, {2017, 2, 28}, 365, 12, 1},
                {{9999, 12, 1}, {9999, 12, 31}, 30, 0, 0}};
  for (const auto& fall : faelle) {
    for (const auto& [einheit, soll] :
         {std::pair(Zeiteinheit::Tag, fall.tage), {Zeiteinheit::Monat, fall.monate}, {Zeiteinheit::Jahr, fall.jahre}}) {
      EXPECT_EQ(dauer(OXADate(fall.von), OXADate(fall.bis), einheit).toLong(), soll) << &fall - faelle;
      // Swapping the two dates changes only the sign, not the amount.
      EXPECT_EQ(dauer(OXADate(fall.bis), OXADate(fall.von), einheit).toLong(), -soll) << &fall - faelle;
    }
  }
}

TEST(OXADate, PassesItsFlagsOnToNumbers) {
  const date tag(2017, 3, 5);
  EXPECT_EQ(getTeil(OXADate(tag), Zeiteinheit::Tag).toLong(), 5);
  EXPECT_EQ(getTeil(OXADate(tag), Zeiteinheit::Monat).toLong(), 3);
  EXPECT_EQ(getTeil(OXADate(tag), Zeiteinheit::Jahr).toLong(), 2017);
  // An absent date counts as 0. If it is marked as still open, that 0 can move both ways.
  EXPECT_EQ(getTeil(OXADate(date()), Zeiteinheit::Jahr).toString(), z("0").toString());
  EXPECT_EQ(getTeil(OXADate(date(), true), Zeiteinheit::Jahr).toString(), z("0GK").toString());
  // One date is open and the other not relevant. Not relevant wins, and the G and K flags
  // disappear.
  EXPECT_EQ(dauer(OXADate(tag, true), OXADate(tag, false, true), Zeiteinheit::Tag).toString(), z("0N").toString());
}

}  // namespace
}  // namespace queltorules_30_0
