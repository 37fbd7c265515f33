/*
 * Checks the date helpers beneath the field formats: parsing and writing by pattern, splitting
 * ranges, testing overlap and handling dates whose day, month or year is given as zeros. A
 * DatumMitFormat carries a text with its pattern through these calls, and some change it in place,
 * so tests hand them copies. A range is split first, then missing years are settled, and complete
 * dates come out.
 */
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gmock/gmock.h>

#include "rules/formats/dates/DatumBereich.h"
#include "rules/formats/dates/DatumBereichText.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/dates/Kalender.h"
#include "rules/formats/dates/TeilbekanntesDatum.h"
#include "tests/support/Meldung.h"
#include "tests/support/RecordingLogger.h"

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(DatumsParser, ReadsByFormatAndFillsUpFrom1970) {
  // A single d or M takes one digit or two, so 1.12. is read as December while 122017 as dMyyyy
  // splits into 1, 2 and 2017.
  const std::pair<DatumMitFormat, date> faelle[] = {
      {{"31.12.2017", "dd.MM.yyyy"}, {2017, 12, 31}}, {{"1.12.9999", "d.M.yyyy"}, {9999, 12, 1}},
      {{"20000229", "yyyyMMdd"}, {2000, 2, 29}},      {{"1400", "yyyy"}, {1400, 1, 1}},
      {{"05.03.", "dd.MM."}, {1970, 3, 5}},           {{"122017", "dMyyyy"}, {2017, 2, 1}},
      {{"1/2-2017", "d/M-yyyy"}, {2017, 2, 1}},
  };
  for (const auto& [text, datum] : faelle) EXPECT_TRUE(parseDatum(text) == datum) << text.wert;
}

TEST(DatumsParser, TellsAWrongShapeFromAWrongDate) {
  // No day starts with 4 and no month with 2, so such digits count as a wrong shape, which the
  // lenient parser turns into 1 January 1970.
  for (const char* wert :
       {"1.12.2017", "31-12-2017", "31112.2017", "40.01.2017", "01.20.2017", "-1.01.2017", "01.01.2017 ", ""}) {
    EXPECT_EQ(meldungVon([&] {
                parseDatum({wert, "dd.MM.yyyy"});
              }),
              "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.")
        << wert;
    EXPECT_TRUE(parseDatumNachsichtig({wert, "dd.MM.yyyy"}) == date(1970, 1, 1)) << wert;
  }
  // The digits fit, but the calendar lacks the day or starts after the year; here the lenient
  // parser throws too.
  for (const char* wert :
       {"29.02.2017", "29.02.1900", "31.04.2017", "00.01.2017", "01.00.2017", "01.13.2017", "01.01.1399"}) {
    EXPECT_EQ(meldungVon([&] {
                parseDatum({wert, "dd.MM.yyyy"});
              }),
              "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig.")
        << wert;
    EXPECT_THROW(parseDatumNachsichtig({wert, "dd.MM.yyyy"}), std::out_of_range) << wert;
  }
}

TEST(DatumsParser, AgreesWithTheExpressionOfItsFormat) {
  for (const char* format : {"d.M", "dd.M.", "dM", "MMd"}) {
    const Muster muster = erzeugeDatumsRegex(format);
    // The number in base 6, lowest digit first, spells the text: 8 has the digits 2 and 1 and
    // becomes a 1 with a dot, 0 becomes the empty text.
    for (int nummer = 0; nummer < 6 * 6 * 6 * 6 * 6; ++nummer) {
      std::string wert;
      for (int rest = nummer; rest > 0; rest /= 6) wert += "0.1234"[rest % 6];
      // The parser wants exactly the dots of the format, which the expression alone does not
      // guarantee.
      const bool gleicheTrenner = std::ranges::count(wert, '.') == std::ranges::count(std::string_view(format), '.');
      ASSERT_EQ(istParsebar({wert, format}), gleicheTrenner && muster.passt(wert)) << wert << " as " << format;
    }
  }
}

TEST(DatumsParser, WritesTwoDigitsInTheOrderOfTheFormat) {
  const date datum(2017, 3, 5);
  EXPECT_EQ(formatiereDatum(datum, "d.M.yyyy"), "05.03.2017");
  EXPECT_EQ(formatiereDatum(datum, "yyyyMMdd"), "20170305");
  EXPECT_EQ(formatiereDatum(datum, "dd.MM."), "05.03.");
  // An empty format falls back to unpadded day, month and year: 5, 3, 2017.
  EXPECT_EQ(formatiereDatum(datum, ""), "532017");
  EXPECT_THROW(formatiereDatum(date(), "yyyy"), std::out_of_range);
}

TEST(DatumsParser, CompletesToEitherEndOfThePeriod) {
  // The 2016 passed in fills a missing year, so month 02 ends on the 29th. Empty braces are a date
  // without a value, as month 13 gives.
  const struct {
    DatumMitFormat text;
    date beginn;
    date ende;
  } faelle[] = {
      {{"2017", "yyyy"}, {2017, 1, 1}, {2017, 12, 31}},
      {{"02", "MM"}, {2016, 2, 1}, {2016, 2, 29}},
      {{"04.2017", "MM.yyyy"}, {2017, 4, 1}, {2017, 4, 30}},
      {{"31.12.", "dd.MM."}, {2016, 12, 31}, {2016, 12, 31}},
      {{"13", "MM"}, {}, {}},
  };
  for (const auto& [text, beginn, ende] : faelle) {
    DatumMitFormat kopie = text;
    EXPECT_TRUE(parseDatumMitGrenze(kopie, DatumsGrenze::BEGINN, 2016) == beginn) << text.wert;
    kopie = text;
    EXPECT_TRUE(parseDatumMitGrenze(kopie, DatumsGrenze::ENDE, 2016) == ende) << text.wert;
  }
  DatumMitFormat schalttag{"29.02", "dd.MM"};
  // No such day exists in 2017, yet year and pattern have been added to the argument.
  EXPECT_TRUE(parseDatumMitJahr(schalttag, 2017).is_not_a_date());
  EXPECT_THAT(schalttag, FieldsAre("29.02.2017", "dd.MM.yyyy"));
}

TEST(DatumBereichText, SplitsAndDecidesTheYears) {
  // The first separator cuts. One that is not found returns the whole text twice, and an empty one
  // cuts in the middle, with 3 / 2 = 1 character in front.
  EXPECT_THAT(teileText("a-b-c", "-"), ElementsAre("a", "b-c"));
  EXPECT_THAT(teileText("abc", "-"), ElementsAre("abc", "abc"));
  EXPECT_THAT(teileText("abc", ""), ElementsAre("a", "bc"));

  std::vector<DatumMitFormat> teile;
  zerlegeDatumBereich("01.12.-31.01.", "-", "dd.MM.", false, 2017, EndeImFolgejahr, teile);
  EXPECT_THAT(teile, ElementsAre(FieldsAre("01.12.2017", "dd.MM.yyyy"), FieldsAre("31.01.2018", "dd.MM.yyyy")));
  // The years differ if the end lies before the beginning; equal days, or a 3201 that is no date,
  // stay in one year.
  EXPECT_EQ(bestimmeJahre("0112", "3101", "ddMM", false, 2017, BeginnImVorjahr), std::pair(2016, 2017));
  EXPECT_EQ(bestimmeJahre("0112", "0112", "ddMM", false, 2017, BeginnImVorjahr), std::pair(2017, 2017));
  EXPECT_EQ(bestimmeJahre("0112", "3201", "ddMM", false, 2017, BeginnImVorjahr), std::pair(2017, 2017));
}

TEST(DatumBereich, OverlapsWhenADayIsShared) {
  RecordingLogger logger;
  const auto januar = [&](int von, int bis) {
    return DatumBereich(date(2017, 1, von), date(2017, 1, bis), ValidationLogger(&logger));
  };
  EXPECT_TRUE(januar(10, 20).ueberschneidetEinen({januar(1, 9), januar(20, 25)}));
  EXPECT_TRUE(januar(10, 20).ueberschneidetSich(januar(1, 10)));
  // Neighbours share no day, and a range from 15 to 14 covers none.
  EXPECT_FALSE(januar(10, 20).ueberschneidetEinen({januar(1, 9), januar(21, 25), januar(15, 14)}));
  EXPECT_THROW(DatumBereich(date(), date(2017, 1, 1), ValidationLogger(&logger)), std::runtime_error);
}

TEST(Kalender, ChecksDatesAtFixedPositions) {
  for (const char* text : {"160229", "171231"}) EXPECT_TRUE(istGueltigesDatum(text, "yyMMdd")) << text;
  for (const char* text : {"170229", "170431", "170100", "171301", "17011", "x70101"}) {
    EXPECT_FALSE(istGueltigesDatum(text, "yyMMdd")) << text;
  }
  // Characters at separator positions are not compared, so x passes for the dot.
  EXPECT_TRUE(istGueltigesDatum("12x2017", "MM.yyyy"));
  EXPECT_FALSE(istGueltigesDatum("29021900", "ddMMyyyy"));
  EXPECT_FALSE(istGueltigesDatum("2902", "ddMM"));
  EXPECT_FALSE(istGueltigesDatum("0117", "ddyy"));
  // Two digits up to the current year's belong to its century, larger ones to the one before.
  EXPECT_EQ(ergaenzeJahrhundert(18, 2018), 2018);
  EXPECT_EQ(ergaenzeJahrhundert(19, 2018), 1919);
}

TEST(TeilbekanntesDatum, NamesTheFaultForEachKind) {
  // The numbers are fault ids, 0 meaning none. An unknown part must be written as two zeros, so
  // 0.05.2017 fails where 00.5.2017 passes. A known day with an unknown month is refused even
  // under MonatOptional: 15.00.2017 gives 56, 00.00.2017 gives 0.
  const struct {
    const char* wert;
    int tagOptional;
    int monatOptional;
    int jahrOptional;
  } faelle[] = {
      {"00.5.2017", 0, 0, 0},    {"00.00.2017", 53, 0, 0},  {"00.00.0000", 53, 55, 0}, {"15.00.2017", 53, 56, 56},
      {"0.05.2017", 60, 60, 60}, {"0.00.2017", 60, 61, 61}, {"0.0.2017", 60, 60, 61},  {"00.0.2017", 54, 59, 59},
      {"00.0.0000", 54, 59, 62}, {"1.0.2017", 54, 57, 57},  {"00.1.0000", 55, 55, 58}, {"1.00.0000", 53, 56, 58},
  };
  for (const auto& [wert, tagOptional, monatOptional, jahrOptional] : faelle) {
    const DatumMitFormat datum{wert, "d.M.yyyy"};
    EXPECT_EQ(getTeilbekanntFehlerId(datum, Bekannt), 0) << wert;
    EXPECT_EQ(getTeilbekanntFehlerId(datum, TagOptional), tagOptional) << wert;
    EXPECT_EQ(getTeilbekanntFehlerId(datum, MonatOptional), monatOptional) << wert;
    EXPECT_EQ(getTeilbekanntFehlerId(datum, JahrOptional), jahrOptional) << wert;
  }
  EXPECT_EQ(meldungVon([] { getTeilbekanntFehlerId({"2017", "yyyy"}, 4); }), "Unbekannte Art der Teilbekanntheit: '4");
}

TEST(TeilbekanntesDatum, CompletesMonthAndDayButNotTheYear) {
  const auto ergaenzt = [](DatumMitFormat datum, DatumsGrenze grenze) {
    ergaenzePlatzhalter(datum, grenze);
    return datum.wert;
  };
  EXPECT_EQ(ergaenzt({"00.00.2017", "dd.MM.yyyy"}, DatumsGrenze::BEGINN), "01.01.2017");
  // The month settles the last day, the year the leap day.
  EXPECT_EQ(ergaenzt({"20160200", "yyyyMMdd"}, DatumsGrenze::ENDE), "20160229");
  EXPECT_EQ(ergaenzt({"00.00.0000", "dd.MM.yyyy"}, DatumsGrenze::ENDE), "31.12.0000");
}

TEST(TeilbekanntesDatum, CopesWithMissingParts) {
  for (DatumMitFormat kurz : {DatumMitFormat{"2017", "yyyyMMdd"}, DatumMitFormat{"2017-01", "yyyy-MM-dd"}}) {
    EXPECT_EQ(getTeil(kurz, TAG), "");
    EXPECT_FALSE(setzeTeil(kurz, TAG, "01"));
  }
  DatumMitFormat monat{"01.2017", "MM.yyyy"};
  EXPECT_EQ(getTeil(monat, TAG), "");
  // The month is 01 already, so false need not mean that a part is absent. A part missing from the
  // pattern throws instead.
  EXPECT_FALSE(setzeTeil(monat, MONAT, "01"));
  EXPECT_EQ(meldungVon([&] { setzeTeil(monat, TAG, "01"); }), "Illegales TeilbekanntesDatum MM.yyyy, .");
}

TEST(TeilbekanntesDatum, ComparesAsJustBeforeTheEndOfItsPeriod) {
  using boost::posix_time::milliseconds;
  using boost::posix_time::ptime;
  // The milliseconds rank dates whose periods end together: 00.12.2017 lies 3 ms before 2018 and
  // 00.00.2017 2 ms, so the vaguer date is later. An unknown year comes after any date up to the
  // year 4000.
  const std::pair<const char*, ptime> faelle[] = {
      {"15.06.2017", ptime(date(2017, 6, 15))},
      {"00.02.2016", ptime(date(2016, 3, 1)) - milliseconds(3)},
      {"00.00.2017", ptime(date(2018, 1, 1)) - milliseconds(2)},
      {"00.00.0000", ptime(date(4001, 1, 1)) - milliseconds(1)},
  };
  for (const auto& [wert, zeitpunkt] : faelle) {
    EXPECT_TRUE(getVergleichszeitpunkt({wert, "dd.MM.yyyy"}) == zeitpunkt) << wert;
  }
}

}  // namespace
}  // namespace queltorules_30_0
