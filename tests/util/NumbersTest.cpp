/*
 * Checks how numbers, booleans and versions are read from and written to text with a decimal
 * comma. The parse functions of NumberText answer bad text with zero, whereas fromString throws
 * and fromStringOrDefault returns the given default.
 */
#include <limits>
#include <locale>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/TamoVersion.h"

namespace tamo::util {
namespace {

TEST(NumberText, Classifies) {
  // An amount needs exactly two decimals, so 12,50 is one and 12,5 is not. A lone sign passes as a
  // decimal but not as an integer.
  const struct {
    const char* text;
    bool integer, decimal, amount;
  } cases[] = {{" - 12 ", true, true, false},   {"-", false, true, false},     {" ", false, false, false},
               {"12,50", false, true, true},    {"12,5", false, true, false},  {"-0,99 ", false, true, true},
               {"1,2,34", false, false, false}, {"1.50", false, false, false}, {"+-1", false, false, false},
               {"É", false, false, false}};
  for (const auto& [text, integer, decimal, amount] : cases) {
    EXPECT_EQ(isInteger(text), integer) << text;
    EXPECT_EQ(isDecimal(text), decimal) << text;
    EXPECT_EQ(isAmount(text), amount) << text;
  }
}

TEST(NumberText, Normalises) {
  const std::pair<const char*, const char*> cases[] = {{"007", "7"},   {"000", "0"}, {"-0,50", "-0,50"},
                                                       {"+,5", "0,5"}, {"", "0"},    {" -0010 ", "-10"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(removeLeadingZeros(text), expected);
  EXPECT_EQ(normalizeInteger(" + 007 "), "007");
  EXPECT_EQ(normalizeInteger("-"), "-0");
  // The width counts digits only; the sign comes on top.
  EXPECT_EQ(padNumber(" -7", 3), "-007");
  EXPECT_EQ(digitSum("-19,3x"), 13);
}

TEST(NumberText, ReadsAndWritesValues) {
  EXPECT_EQ(formatDecimal(-1234.567, 2), "-1234,57");
  // The largest double has 309 digits; sign, comma and one decimal make 312.
  EXPECT_EQ(formatDecimal(-std::numeric_limits<double>::max(), 1).size(), 312U);
  EXPECT_EQ(parseDecimal(" - ,25"), -0.25);
  EXPECT_EQ(parseDecimal("1.5"), 0.0);
  EXPECT_EQ(parseDecimalFloat("-" + std::string(400, '9')), -std::numeric_limits<float>::infinity());
  // The decimals are cut off, not rounded.
  EXPECT_EQ(parseInteger64("- 9000000000,99"), -9'000'000'000);
  EXPECT_EQ(parseInteger64("12x"), 0);
  // toInt reads up to the first character that does not fit and stops at the int limits, whereas
  // parseInteger64 gives 0 for 12x.
  EXPECT_EQ(toInt(" -12x"), -12);
  EXPECT_EQ(toInt("9000000000"), std::numeric_limits<int>::max());
}

TEST(Conversion, WritesWithADecimalComma) {
  EXPECT_EQ(toString(0.1), "0,1");
  EXPECT_EQ(toString(1.0), "1");
  EXPECT_EQ(toString(0.0), "0");
  // A double gets 13 significant digits and a float 4, so 1234.5F loses its decimal.
  EXPECT_EQ(toString(-2.0 / 3), "-0,6666666666667");
  EXPECT_EQ(toString(1234.5F), "1235");
  EXPECT_EQ(toString(12345.678F), "1,235e+04");
}

TEST(Conversion, RoundsTheExactBinaryValueAndAHalfAwayFromZero) {
  // The first three end in a 5 that the nearest double lies just below, so they round down.
  // 1234567890122.5 is stored exactly and goes up to a final 123, where rounding half to even
  // would give 122.
  const std::pair<double, const char*> doubles[] = {
      {3381.6547395865, "3381,654739586"},  {134.38588531085, "134,3858853108"},
      {8653.5782077975, "8653,578207797"},  {1234567890122.5, "1234567890123"},
      {-1234567890122.5, "-1234567890123"}, {0.0000019073486328125, "1,907348632813e-06"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(toString(value), text) << text;
  EXPECT_EQ(toString(-1234.5F), "-1235");
  EXPECT_EQ(toString(12345.0F), "1,235e+04");
}

TEST(Conversion, ReadsFloatingPointNumbersLeniently) {
  const std::string tiny = "0," + std::string(400, '0') + "1";
  // The point is accepted beside the comma, and a value too small for a double becomes 0 instead
  // of failing.
  const std::pair<std::string, double> cases[] = {{" 12,5 ", 12.5}, {"-,5", -0.5}, {"+ 3", 3}, {"1.5", 1.5},  {"-", 0},
                                                  {"1,5e2", 150},   {"1e-400", 0}, {tiny, 0},  {"-1e-400", 0}};
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(fromString<double>(text), value) << text;
    EXPECT_EQ(fromStringOrDefault(text, 7.0), value) << text;
  }
  // Too large a value fails, and so does trailing text even where the number itself would
  // underflow to 0.
  for (const char* text : {"1,5x", "", "  ", "inf", "1,2,3", "1e999", "1e-400x"}) {
    EXPECT_THROW(fromString<double>(text), boost::bad_lexical_cast) << text;
  }
  EXPECT_EQ(fromStringOrDefault("1e-50", 7.0F), 0.0F);
  EXPECT_EQ(fromString<float>("1e-40"), 1e-40F);
  EXPECT_THROW(fromString<float>("1e39"), boost::bad_lexical_cast);
}

TEST(Conversion, ReadsIntegersAndBooleansStrictly) {
  EXPECT_EQ(fromString<int>("+7"), 7);
  EXPECT_EQ(fromString<int>("-2147483648"), std::numeric_limits<int>::min());
  for (const char* text : {" 7", "7 ", "2147483648", "+-7", "+", ""})
    EXPECT_EQ(fromStringOrDefault(text, 5), 5) << text;
  EXPECT_THROW(fromString<unsigned>("-0"), boost::bad_lexical_cast);
  for (const char* text : {"JA", "Ok", "true", "yes", "1"}) EXPECT_TRUE(fromString<bool>(text)) << text;
  for (const char* text : {"Nein", "no", "false", "0"}) EXPECT_FALSE(fromString<bool>(text)) << text;
  EXPECT_THROW(fromString<bool>(" ja"), boost::bad_lexical_cast);
}

TEST(Conversion, IgnoresTheGlobalLocale) {
  struct German : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new German));
  EXPECT_EQ(decimalPoint(), ",");
  EXPECT_EQ(toString(1234567) + ' ' + toString(1234.5), "1234567 1234,5");
  // A grouping point is not skipped, so the default comes back, not 1234.
  EXPECT_EQ(fromStringOrDefault("1.234", 0), 0);
  EXPECT_EQ(fromString<double>("1.234"), 1.234);
  EXPECT_EQ(parseDecimal("1234,5"), 1234.5);
  // The global locale belongs to the whole process, so later tests need the old one back.
  std::locale::global(before);
}

TEST(TamoVersion, ReadsRunsOfDigits) {
  const struct {
    const char* text;
    const char* written;
    bool valid;
  } cases[] = {{"V26 0,0.0", "26, 0, 0, 0", true},    {"1.2", "1, 2, 0, 0", false},
               {"1.-2.3.4.5", "1, 2, 3, 4", true},    {"1.2.40000.4", "1, 2, 0, 0", false},
               {"1.2.3.4.40000", "1, 2, 3, 4", true}, {"0.0.0.0", "", true}};
  // One object reads all cases, so parse must clear old parts: after 1, 2, 3, 4 the next text
  // stops at 40000, beyond the signed 16-bit range, and leaves 1, 2, 0, 0.
  TamoVersion version;
  for (const auto& [text, written, valid] : cases) {
    EXPECT_EQ(version.parse(text), valid) << text;
    EXPECT_EQ(version.toString(), written) << text;
  }
}

TEST(TamoVersion, ComparesPartsAsSignedNumbers) {
  EXPECT_GT(*createProductVersion(), TamoVersion(getMinimumHostVersion()));
  EXPECT_LT(*createProductVersion(), TamoVersion("27.4.10.0"));
  EXPECT_EQ(TamoVersion(), TamoVersion("0.0.0.0"));
  // Only the low 16 bits count: 0xFFFF is -1 as a signed number and thus less than 0.
  EXPECT_EQ(TamoVersion(0x1FFFF, 0, 0, 0).compare(TamoVersion()), -1);
}

}  // namespace
}  // namespace tamo::util
