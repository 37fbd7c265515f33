/*
 * Checks a fraction of 64-bit integers that gives either the exact result or an invalid value,
 * without wrapping around. Most tests are tables compared as text, and since the invalid value has
 * a text of its own, failed and successful calculations share one comparison. An invalid operand
 * makes the result invalid and every comparison false; only a conversion such as toLong() throws.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gmock/gmock.h>

#include "rules/values/RationalNumber.h"

namespace queltorules_30_0 {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
const char* const kUngueltig = "Ungültiger Wert";

TEST(RationalNumber, ReadsTexts) {
  // The first dot or comma starts the fraction and a later one is skipped: "1.234,5" is
  // 12345/10000, reduced to 2469/2000. Other characters are skipped as well, and a minus may stand
  // at the end. "0.00" keeps its denominator of 100.
  const struct {
    // The long digit strings probe the limits. 18446744073709551617 is 2^64 + 1 and would wrap
    // around to 1. Superfluous zeros at either end do no harm, but a 1 in the 51st decimal place
    // cannot be held.
    std::string text;
    const char* bruch;
  } faelle[] = {{"0,125", "1/8"},
                {"-3", "-3"},
                {"3-", "-3"},
                {"", "0"},
                {"0.00", "0/100"},
                {"1.234,5", "2469/2000"},
                {"x1 2", "12"},
                {"9223372036854775807", "9223372036854775807"},
                {"9223372036854775808", kUngueltig},
                {"18446744073709551617", kUngueltig},
                {"1" + std::string(99999, '0'), kUngueltig},
                {"0," + std::string(50, '0') + "1", kUngueltig},
                {std::string(50, '0') + "1,5" + std::string(50, '0'), "3/2"},
                {"0," + std::string(50, '0'), "0"}};
  for (const auto& [text, bruch] : faelle) EXPECT_EQ(RationalNumber(text).toBruchText(), bruch) << text.substr(0, 60);
}

TEST(RationalNumber, ComputesExactlyOrNotAtAll) {
  using R = RationalNumber;
  // Intermediate results may exceed 64 bits as long as the reduced result fits: (kMax / 2) * (4 /
  // kMax) is 2. Negating kMin gives 2^63, one more than kMax, and is therefore invalid. The
  // reciprocal of 5/0 stays invalid and does not turn into 0.
  const struct {
    R ergebnis;
    // In the rounding rows 1/3 would need a denominator of 10^1000, whereas the whole number kMax
    // needs no rounding and passes unchanged.
    const char* bruch;
  } faelle[] = {{R(6, -4), "-3/2"},
                {R(1, 6) + R(1, 10), "4/15"},
                {R(1, 6) - R(1, 2), "-1/3"},
                {R(2, 3) * R(-9, 4), "-3/2"},
                {R(2, 3) / R(-4, 9), "-3/2"},
                {R(-2, 3).kehrwert(), "-3/2"},
                {R(-2, 3).abs(), "2/3"},
                {R(kMax, 2) * R(4, kMax), "2"},
                {R(kMax, 2) + R(kMax, 2), "9223372036854775807"},
                {R(1) / 0, kUngueltig},
                {R(0).kehrwert(), kUngueltig},
                {R(5, 0).kehrwert(), kUngueltig},
                {R(1) / R(5, 0), kUngueltig},
                {R(5, 0) + 1, kUngueltig},
                {R(kMax) + 1, kUngueltig},
                {R(kMin) - 1, kUngueltig},
                {R(kMax) * 2, kUngueltig},
                {R(1, kMax) / 2, kUngueltig},
                {-R(kMin), kUngueltig},
                {R(kMin, -1), kUngueltig},
                {R(kMax, 3).runde(2, Rundung::Auf), kUngueltig},
                {R(1, 3).runde(1000, Rundung::Ab), kUngueltig},
                {R(kMax).runde(1000, Rundung::Auf), "9223372036854775807"}};
  // The pointer difference prints the row number when a case fails.
  for (const auto& fall : faelle) EXPECT_EQ(fall.ergebnis.toBruchText(), fall.bruch) << &fall - faelle;
}

TEST(RationalNumber, ComparesWithoutOverflowAndNeverWithAnInvalidValue) {
  // Cross multiplication needs about 126 bits here. The left side is 1 + 1/(kMax - 1), just below
  // the right side's 1 + 1/(kMax - 2).
  EXPECT_TRUE(RationalNumber(kMax, kMax - 1) < RationalNumber(kMax - 1, kMax - 2));
  EXPECT_TRUE(RationalNumber(kMin) < RationalNumber(1, kMax));
  EXPECT_TRUE(RationalNumber("0,00") == 0);
  const RationalNumber x(1, 0);
  // Even != is false for an invalid value, so !(x == 1) must not be replaced by x != 1.
  EXPECT_FALSE(x < 1 || x <= 1 || x > 1 || x >= 1 || x == 1 || x != 1 || x.weichtAb(100, 1));
}

TEST(RationalNumber, RoundsInThreeModes) {
  // Kaufmaennisch rounds halves away from zero, so -5/2 gives -3. Auf goes towards plus infinity
  // and Ab towards minus infinity, so -1/3 gives -0,33 and -0,34. A result of zero has no minus
  // sign, and missing decimals are filled up, as in 1,050.
  const struct {
    RationalNumber zahl;
    int stellen;
    const char *kaufmaennisch, *auf, *ab;
  } faelle[] = {{{1, 3}, 2, "0,33", "0,34", "0,33"},
                {{-1, 3}, 2, "-0,33", "-0,33", "-0,34"},
                {{5, 2}, 0, "3", "3", "2"},
                {{-5, 2}, 0, "-3", "-2", "-3"},
                {{-1, 1000}, 2, "0,00", "0,00", "-0,01"},
                {{1999, 200}, 2, "10,00", "10,00", "9,99"},
                {{21, 20}, 3, "1,050", "1,050", "1,050"},
                {{1, 0}, 2, kUngueltig, kUngueltig, kUngueltig}};
  for (const auto& [zahl, stellen, kaufmaennisch, auf, ab] : faelle) {
    EXPECT_EQ(zahl.toString(stellen, Rundung::Kaufmaennisch), kaufmaennisch);
    EXPECT_EQ(zahl.toString(stellen, Rundung::Auf), auf);
    EXPECT_EQ(zahl.toString(stellen, Rundung::Ab), ab);
  }
  // toLong() cuts off towards zero: -3,5 becomes -3, not -4.
  EXPECT_EQ(RationalNumber(-7, 2).toLong(), -3);
}

TEST(RationalNumber, NamesWhatWentWrong) {
  // The message shows the stored state, so the numerator 5 must survive although the value is
  // invalid.
  EXPECT_THAT([] { RationalNumber(5, 0).toLong(); },
              ThrowsMessage<DivisionByZero>(
                  StrEq("In Class RationalNumber. [Zaehler=5, Nenner=0, Gekuerzt=1, WertUngueltig=1]")));
  // A negative number of decimals is a caller's error and throws, unlike an overflow, which yields
  // the invalid value.
  EXPECT_THAT([] { RationalNumber(1).runde(-1, Rundung::Ab); },
              ThrowsMessage<std::runtime_error>(HasSubstr("RationalNumber::runde darf nicht")));
  EXPECT_THAT([] { RationalNumber(1).toString(-1, Rundung::Ab); },
              ThrowsMessage<std::runtime_error>(HasSubstr("RationalNumber::toString darf nicht")));
}

}  // namespace
}  // namespace queltorules_30_0
