/*
 * Checks the date and time classes against std::chrono and worked examples: day counting, carries
 * between time and date, lenient parsing and overflow. The tests are independent, but inside a
 * test later checks often build on the value left by earlier ones.
 */
#include <chrono>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/Clock.h"
#include "util/TamoDate.h"

namespace tamo::util {
namespace {

TEST(SimpleDate, CountsDaysLikeTheStandardCalendar) {
  using namespace std::chrono;
  // Day 1 is 1.1.1. Stepping day by day into the 25th century checks += and the conversion
  // together, across leap and century years.
  SimpleDate date(1, 1, 1);
  for (int number = 1; number < 900'000; ++number, date += 1) {
    const year_month_day expected = sys_days(year(1) / 1 / 1) + days(number - 1);
    ASSERT_EQ(date.toDayNumber(), number);
    ASSERT_EQ(year(date.getJahr()) / date.getMonat() / date.getTag(), expected);
  }
}

TEST(SimpleDate, CalculatesWithoutValidating) {
  // Month 13 is January 2018, and its 40th day is 9 February.
  EXPECT_EQ(SimpleDate(2017, 13, 40), SimpleDate(2018, 2, 9));
  EXPECT_EQ((SimpleDate(2000, 3, 1) - SimpleDate(2000, 2, 28)).toDayNumber(), 2);
  EXPECT_EQ((SimpleDate(1, 1, 1) - 1).toString(), "31.12.0000");
  EXPECT_EQ(SimpleDate(2016, 12, 31).dayOfYear(), 366);
  SimpleDate date(1, 1, 1);
  date.setFromMilliseconds(SimpleDate::millisecondsOf(2017, 2, 28) + 5);
  EXPECT_EQ(date.toString(), "28.02.2017");
}

TEST(SimpleTime, WrapsAroundMidnight) {
  SimpleTime time(1, 0, 0, 0);
  // The return value is the number of days crossed, here one backwards.
  EXPECT_EQ(time.subtract(2, 0, 0, 0), -1);
  EXPECT_EQ(time.toString(), "23:00:00");
  EXPECT_EQ(time.add(2, 0, 0, 0), 1);
  // 25 hours and 60 seconds count as zero, while 1500 milliseconds are taken whole: 01:00:00
  // becomes 01:01:01.500 on the same day.
  EXPECT_EQ(time.add(25, 1, 60, 1500), 0);
  EXPECT_EQ(time.format("%T.%X"), "01:01:01.500");
  EXPECT_EQ(time.subtract(1, 1, 1, 500 + kMillisecondsPerDay), -1);
  EXPECT_EQ(time.toMilliseconds(), 0);
  time.setFromSeconds(86'399);
  EXPECT_EQ(time.toString(), "23:59:59");
  time.setFromMilliseconds(kMillisecondsPerDay + 1);
  EXPECT_EQ(time.toMilliseconds(), 0);
}

TEST(TamoDate, ParsesAndFormats) {
  EXPECT_EQ(TamoDate("5.3.2018 17:8:9").format("%c|%C %d %D %m %y %Y|%H %I %M %p %r %R %S %X|%q"),
            "17:08:09 05.03.2018|20 05 05.03.18 03 18 2018|17 05 08 pm 05:08:09 pm 17:08 09 000|%q");
  EXPECT_EQ(TamoDate("1.1.33 ").format("%I %p %Y"), "12 am 0033");
  EXPECT_EQ(TamoDate("1.1.33 112:00:00").format("%I %p"), "12 pm");
  for (const char* text : {"", "1.1", "1.x.2018", "1.1.2018 10:00"})
    EXPECT_THROW(TamoDate{text}, std::bad_cast) << text;
}

TEST(TamoDate, CarriesBetweenTimeAndDate) {
  const TamoDate start("31.12.2016 23:00:00");
  TamoDate date = start;
  date.add(1, 1, 2, 2, 3, 4, 5);
  // Two days after 31.12. 23:00 is 02.01. 23:00, and two more hours cross into 03.01.
  EXPECT_EQ(date.toString(), "01:03:04 03.01.2017");
  EXPECT_GT(date, start + 2);

  const auto [nichtFrueher, tage, stunden, minuten, sekunden, millisekunden] = start.difference(date);
  EXPECT_EQ((std::vector{nichtFrueher, tage, stunden, minuten, sekunden, millisekunden}),
            (std::vector{0, 2, 2, 3, 4, 5}));
  date.subtract(1, 1, 2, 2, 3, 4, 5);
  EXPECT_EQ(date, start);
  EXPECT_EQ(date.difference(start).nichtFrueher, 1);

  // Nine million years are about 3.3 billion days, more than a 32-bit int holds.
  EXPECT_THROW(TamoDate("1.1.9000000").difference(start), boost::numeric::positive_overflow);
  EXPECT_THROW(TamoDate("1.1.2000000000").toMilliseconds(), std::overflow_error);
}

TEST(TamoDate, ReadsATimestampAsFarAsItGoes) {
  TamoDate date;
  ASSERT_TRUE(parseTimestamp("20180305070809", date));
  // Blank text is refused and leaves date as it was, which the next line checks.
  EXPECT_FALSE(parseTimestamp(" \t", date));
  EXPECT_EQ(date.format("%c %X"), "07:08:09 05.03.2018 000");
  ASSERT_TRUE(parseTimestamp("2018", date));
  EXPECT_EQ(date.toString(), "00:00:00 00.00.2018");
  ASSERT_TRUE(parseTimestamp("x", date));
  EXPECT_EQ(date.getJahr(), 0);
}

TEST(Clock, ConvertsAFileTime) {
  // 25,000,019 steps of 100 ns are 2 s and 500,001.9 µs; the fraction is cut off.
  const std::uint64_t fileTime = 116'444'736'000'000'000 + 25'000'019;
  TimeOfDay time;
  fileTimeToTimeOfDay(&time, &fileTime);
  EXPECT_EQ(time.seconds, 2);
  EXPECT_EQ(time.microseconds, 500'001);
}

}  // namespace
}  // namespace tamo::util
