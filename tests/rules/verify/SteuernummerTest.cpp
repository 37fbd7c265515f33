/*
 * Checks that SteuernummerVerifier accepts good 13-digit tax numbers, names the fault of bad ones
 * and converts numbers to and from a form with slashes such as 181/815/08155@91. The verifier
 * reads the procedure, factors and patterns from the land object that is passed by pointer, so a
 * test sets fields of that object first and calls the verifier afterwards. A check yields 0 or the
 * number of a fault, while a definition that is itself broken ends in an exception. The last test
 * covers BundessteuernummerVerifier.
 */
#include <gmock/gmock.h>

#include "rules/verify/SteuernummerVerifier.h"
#include "tests/rules/verify/EinLand.h"

namespace queltorules_30_0 {
namespace {

using testing::HasSubstr;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// GoogleTest builds a new fixture for each test, so changes to land do not reach the next test.
// Within one test they add up.
struct Steuernummer : testing::Test {
  int verify(const std::string& wert) const { return verifier.verify(wert, &land); }

  SteuernummerVerifier verifier;
  EinLand land;
};

TEST_F(Steuernummer, PublishedSamplesVerifyAndConvertBothWays) {
  const std::vector<int> a = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
  const std::vector<int> z = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
  const std::vector<int> nrw = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
  const std::vector<int> rlp = {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1};
  // In the first row the products of 918108150815 and a sum to 138; 138 mod 11 is 6, and 11 - 6
  // gives the check digit 5. In the NRW row the sum is 130, and its remainder 9 is the digit
  // itself.
  const struct {
    std::string intern, gezeigt, verfahren;
    std::vector<int> faktoren;
    int amt, bezirk;
  } faelle[] = {{"9181081508155", "181/815/08155@91", "11er-Verfahren", a, 3, 3},
                {"3201012312340", "201/123/12340@32", "11er-Verfahren", a, 3, 3},
                {"1010081508182", "010/815/08182@10", "11er-Verfahren", a, 3, 3},
                {"5133081508159", "133/8150/8159@51", "11er-Verfahren-NRW", nrw, 3, 4},
                {"2722081508154", "22/815/08154@27", "modifiziertes 11er-Verfahren", rlp, 2, 3},
                {"2129081508158", "29/815/08158@21", "2er-Verfahren", z, 2, 3},
                {"2893081508152", "93/815/08152@28", "2er-Verfahren", z, 2, 3}};
  land.summanden = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
  for (const auto& fall : faelle) {
    std::tie(land.verfahren, land.faktoren, land.stellenAmt, land.stellenBezirk) =
        std::tie(fall.verfahren, fall.faktoren, fall.amt, fall.bezirk);
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
      // Trying all ten digits shows that the expected one passes and that the other nine give
      // 1005.
      EXPECT_EQ(verify(fall.intern.substr(0, 12) + ziffer), ziffer == fall.intern[12] ? 0 : 1005) << fall.intern;
    }
    EXPECT_THAT(verifier.convertToOberflaeche(fall.intern, &land), Pair(fall.gezeigt, ""));
    EXPECT_THAT(verifier.convertFromOberflaeche(fall.gezeigt, &land), Pair(fall.intern, ""));
  }
  // The last row, 2893081508152, splits into state 28, office 2893 and district 815.
  EXPECT_EQ(land.gefragt, std::tuple(28, 2893, 815));
}

TEST_F(Steuernummer, ReportsTheFirstFault) {
  // A pattern has to cover the whole number, or "9" would refuse the last row. The rows with 1002,
  // 1003 and 1004 all match the second pattern, so the first two codes take precedence over it.
  land.negativmuster = {{"9", ""}, {"91..0(000|999).*", ""}};
  const std::pair<const char*, int> faelle[] = {{"", 1001},
                                                {"918108150815", 1001},
                                                {"9181181508155", 1001},
                                                {"918108150815x", 1001},
                                                {"9199000008155", 1002},
                                                {"9181000008155", 1003},
                                                {"9181099908155", 1004},
                                                {"9181081508155", 0}};
  for (const auto& [wert, id] : faelle) {
    EXPECT_EQ(verify(wert), id) << wert;
    EXPECT_EQ(verifier.verify(wert, nullptr), 0);
  }
  land.verfahren = "11er-verfahren";
  EXPECT_EQ(verify("9181081508155"), 1005);
}

TEST_F(Steuernummer, NoDigitStandsForTen) {
  // The products of 918108150804 sum to 133, and 133 mod 11 is 1, so the check value would be 11 -
  // 1 = 10, which no single digit can express. The NRW number below sums to 131 with remainder 10.
  for (char ziffer = '0'; ziffer <= '9'; ++ziffer) EXPECT_EQ(verify(std::string("918108150804") + ziffer), 1005);
  land.verfahren = "11er-Verfahren-NRW";
  land.faktoren = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
  for (char ziffer = '0'; ziffer <= '9'; ++ziffer) EXPECT_EQ(verify(std::string("513308150808") + ziffer), 1005);
}

TEST_F(Steuernummer, FaultyDefinitionsThrow) {
  const auto pruefe = [this] { verify("9181081508155"); };
  land.verfahren = "2er-Verfahren";
  EXPECT_THAT(pruefe, ThrowsMessage<std::runtime_error>(HasSubstr("Summanden hat nicht die erwartete Länge 12.")));
  land.verfahren = "unbekannt";
  // The faults pile up from here on: the factors stay one short while the pattern breaks below,
  // which shows that patterns are examined before factors.
  land.faktoren.pop_back();
  EXPECT_THAT(pruefe, ThrowsMessage<std::runtime_error>(HasSubstr("Faktoren hat nicht die erwartete Länge 12.")));
  land.negativmuster = {{"(", ""}};
  EXPECT_THAT(pruefe, ThrowsMessage<std::runtime_error>(StrEq("Das Negativmuster \"(\" hat eine ungültige Syntax.")));
}

TEST_F(Steuernummer, UnconvertibleValuesComeBackWithAMessage) {
  const char* const meldung = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
  // In the last value the office starts with 2, but the second digit of state 91 is 1, and the two
  // share one place in the 13-digit form.
  for (const char* wert : {"181/815/08155@", "181/815/08155@BY", "181/81/508155@91", "281/815/08155@91"}) {
    EXPECT_THAT(verifier.convertFromOberflaeche(wert, &land), Pair(wert, meldung));
  }
  EXPECT_THAT(verifier.convertToOberflaeche("9181081508156", &land),
              Pair("9181081508156", "Konvertiere nur gültige Steuernummmern."));
  EXPECT_THAT([this] { verifier.convertFromOberflaeche("181/815/08155", &land); },
              ThrowsMessage<std::runtime_error>(HasSubstr("\"181/815/08155\" muss neben der Steuernummer")));
  EXPECT_THROW(verifier.convertFromOberflaeche("181/815/08155@91", nullptr), std::runtime_error);
  EXPECT_THROW(verifier.convertToOberflaeche("9181081508155", nullptr), std::runtime_error);
  land.rand = "(";
  EXPECT_EQ(verifier.convertFromOberflaeche("(181/815/0815(5@91", &land).second, meldung);
}

TEST_F(Steuernummer, FederalNumbersBelongToOneOfficeThatNeedNotBeKnown) {
  land.unbekanntesAmt = 9116;
  const BundessteuernummerVerifier bund;
  // The sum for 911601234568 is 135 with remainder 3, hence the check digit 8. The number of
  // office 9181 below is valid too, but gets 301 here.
  EXPECT_EQ(bund.verify("9116012345688", &land), 0);
  EXPECT_EQ(bund.verify("9116012345689", &land), 301);
  EXPECT_EQ(bund.verify("9181081508155", &land), 301);
  EXPECT_EQ(bund.verify("x", nullptr), 0);
}

}  // namespace
}  // namespace queltorules_30_0
