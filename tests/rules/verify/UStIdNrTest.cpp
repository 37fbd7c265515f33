/*
 * Checks the VAT numbers of many states against a table of valid and invalid samples. One test
 * sends state letters and number through verify and expects 0 or 905. Another takes the state's
 * validator from the registry and hands it the number without the letters, damaged in one place at
 * a time. The last covers the codes for a wrong form.
 */
#include <string>

#include <gtest/gtest.h>

#include "rules/values/Text.h"
#include "rules/verify/UStIdNrVerifier.h"
#include "rules/verify/UstIdNrValidatorRegistry.h"

namespace queltorules_30_0 {
namespace {

/// The first valid number of a state has a checksum over its third character. The invalid ones come close: most have a
/// correct checksum and break a further rule.
const struct {
  const char* land;
  const char* gueltig;
  const char* ungueltig;
} kLaender[] = {
    {"AT", "U13585627 U12345675", "X13585627"},
    {"BE", "0403019261", "0012345625 403019261"},
    {"BG", "175074752 123456057 7523169263 0523161001 1099001008 1099001018", "7502301004"},
    {"CY", "10259033P", "12345678F 10259033p"},
    {"CZ", "25123891 640903926 395601439 7103192745 7153191001", "95123890 590312123 390230439 7113191008"},
    {"DE", "136695976 123456788", "023456782 12345678A"},
    {"DK", "13585628", "00000000"},
    {"EE", "100931558", "110931551"},
    {"EL", "094259216", "94259216"},
    {"ES", "B58378431 Q2818002D 54362315K X2482300W Y1234567X Z1234567R K1234567L", "Q28180024 J2818002D T1234567L"},
    {"FI", "20774740", "2077474"},
    {"FR", "40303265045 32123456789 K7399859412 4Z123456782", "k7399859412 I7399859412 4Z123456783"},
    {"GB", "980780684 123456782 123456727 123456782001 949000040 100000132 GD499 HA500",
     "123456782000 000000000 012345620 949000138 999000103 100000034 GD500 HA499"},
    {"HR", "33392005961", "3339200596"},
    {"HU", "12892312", "128923120"},
    {"IE", "6433435F 8D79739I 6433435OA", "6433435f 8D79739J 6433435OJ"},
    {"IT", "00743110157 12345670017", "12345671015 12345670009"},
    {"LT", "119511515 100001919017 100004801610 123450510", "119511523"},
    {"LU", "15027442", "1502744A"},
    {"LV", "40003521600 16117519997", "31117519997"},
    {"MT", "11679112", "10000034"},
    {"NL", "004495445B01 123456782B01", "123456782B00 123456782C01"},
    {"PL", "8567346215", "856734621"},
    {"PT", "501964843 501964070", "501964071"},
    {"RO", "18547290 0018547290", "00018547290"},
    {"SE", "123456789701", "123456789702"},
    {"SI", "50223054 50223020", "50223071 50223070"},
    {"SK", "2022749619", "2012749607 0022000000"},
};

// The null stands where the tax number tests pass a land, since the state is already in the first
// two letters of the value.
int verify(const std::string& wert) { return UStIdNrVerifier().verify(wert, nullptr); }

TEST(UStIdNr, EveryStateHasItsRules) {
  for (const auto& [land, gueltig, ungueltig] : kLaender) {
    for (const std::string& nr : split(gueltig, ' ')) EXPECT_EQ(verify(land + nr), 0) << land << nr;
    for (const std::string& nr : split(ungueltig, ' ')) EXPECT_EQ(verify(land + nr), 905) << land << nr;
  }
}

TEST(UStIdNr, DamagedNumbersFailWithoutThrowing) {
  for (const auto& [land, gueltig, ungueltig] : kLaender) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getValidator(land);
    // The assertion ends the test on a null pointer, which the calls below would dereference.
    ASSERT_NE(validator, nullptr) << land;
    const std::string nr = split(gueltig, ' ').front();
    std::string vertippt = nr;
    // The third character goes up by one, with 9 wrapping to 0. For LU, 15027442 becomes 15127442;
    // the last two digits are the first six mod 89, and 151274 mod 89 is 63 instead of 42. A new
    // first number in the table therefore needs a digit in this place.
    vertippt[2] = static_cast<char>('0' + (nr[2] - '0' + 1) % 10);
    EXPECT_FALSE(validator->istGueltig(vertippt)) << land;
    EXPECT_FALSE(validator->istGueltig("")) << land;
    for (std::size_t i = 0; i < nr.size(); ++i) {
      // The replacement works on a copy, so just one character is wrong in each round.
      EXPECT_FALSE(validator->istGueltig(std::string(nr).replace(i, 1, "-"))) << land << i;
    }
  }
}

TEST(UStIdNr, ChecksTheShapeFirst) {
  // DE123456788 is valid, so the second and third rows fail on lower case and on the blank alone.
  // Greek numbers start with EL; GR has a correct form but belongs to no state and therefore gets
  // 905 rather than 901.
  const std::pair<const char*, int> faelle[] = {{"", 901},           {"de123456788", 901}, {"DE 123456788", 901},
                                                {"DE12345678", 902}, {"AT1234", 903},      {"AT1234567890123", 904},
                                                {"GR094259216", 905}};
  for (const auto& [wert, id] : faelle) EXPECT_EQ(verify(wert), id) << wert;
}

}  // namespace
}  // namespace queltorules_30_0
