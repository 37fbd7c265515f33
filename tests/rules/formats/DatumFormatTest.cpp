/*
 * Runs the field formats for dates and date ranges through a Pruefstand built from a format
 * definition. pruefe returns an empty text for a good value and otherwise an error key with its
 * message; schluessel gives the key alone. Once the stand's format member holds display settings,
 * checks expect the shown form, and lies and zeige convert between it and the stored form.
 */
#include "tests/rules/formats/Pruefstand.h"

namespace queltorules_30_0 {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(DatumFormat, ChecksCalendarAndEarliestYear) {
  Pruefstand datum(FormatDatumDef{.format = "yyyyMMdd", .pruefeMindestjahr = true});
  EXPECT_EQ(datum.pruefe("19000101"), "");
  EXPECT_THAT(datum.logger.lines, ElementsAre("debug: Validiere Datum <###> ."));
  EXPECT_EQ(datum.pruefe("20170231"),
            "datumFormatFalsch: Das Datum im Feld '$F$' ist nicht gültig. (Erforderliches Format: JJJJMMTT).");
  // Shape and calendar faults share a key; the year 1399 belongs here because boost's calendar
  // begins in 1400.
  for (const char* wert : {"2017013", "201701311", "20170100", "13991231"}) {
    EXPECT_EQ(datum.schluessel(wert), "datumFormatFalsch") << wert;
  }
  EXPECT_THAT(datum.pruefe("18991231"),
              StartsWith("datumFalsch: Das Datum im Feld '$F$' darf nicht vor dem Jahr 1900"));
  EXPECT_EQ(Pruefstand(FormatDatumDef{.format = "yyyy"}).pruefe("1899"), "");
  EXPECT_EQ(datum->vergleicheWerte("20170101", "20161231"), 1);
  EXPECT_EQ(datum.parameter<std::string>("Format"), "JJJJMMTT");
}

TEST(DatumFormat, ChecksTheShownFormInTheDataKindsYear) {
  Pruefstand datum(FormatDatumDef{.format = "MMdd"});
  datum.format = deutschesDatum("j");
  // Leading zeros may be left out and a closing dot added; 29.2. passes because the year used is a
  // leap year.
  for (const char* wert : {"1.2", "01.02.", "29.2."}) EXPECT_EQ(datum.pruefe(wert), "") << wert;
  EXPECT_THAT(datum.pruefe("0201"), EndsWith("Format: TT.MM)."));
  EXPECT_EQ(datum.lies("1.2"), "0201");
  EXPECT_EQ(datum.zeige("0201"), "01.02");
  EXPECT_EQ(datum.zeige(""), "");
}

TEST(DatumFormat, AllowsOnlyTheUnknownPartsOfItsKind) {
  Pruefstand datum(FormatDatumDef{.format = "yyyyMMdd", .teilBekanntArt = TagOptional});
  EXPECT_EQ(datum.pruefe("20170100"), "");
  // A month of 00 is well formed but not allowed to be unknown here, hence a different key from
  // month 13.
  EXPECT_THAT(datum.pruefe("20170000"),
              StartsWith("datumFalsch: '$F$': Es wurde '00' für den Monat spezifiziert, obw"));
  for (const char* wert : {"20171300", "2017"}) EXPECT_EQ(datum.schluessel(wert), "datumFormatFalsch") << wert;
  // An unknown day counts as the end of the month, after the start of the 31st.
  EXPECT_EQ(datum->vergleicheWerte("20170100", "20170131"), 1);
  EXPECT_EQ(datum.parameter<std::string>("TeilBekanntArt"), "TagOptional");
}

TEST(DatumBereichFormat, ChecksBothDatesAndTheirOrder) {
  Pruefstand bereich(FormatDatumBereichDef{.format = "yyyyMMdd", .pruefeMindestjahr = true, .vorgabeTrenner = "-"});
  EXPECT_EQ(bereich.pruefe("20170101-20170101"), "");
  // The order of the checks shows here: the fourth value breaks both the sequence and the earliest
  // year and reports the sequence.
  const std::pair<const char*, const char*> faelle[] = {
      {"20170101", "datumBereichTrennerFehlt: Der Datumsbereich im Feld '$F$' ist nicht gültig."},
      {"20170101-", "datumBereichFormatFalsch: Der Datumsbereich im Feld '$F$' ist nicht gültig."},
      {"20170132-20170201", "datumBereichFormatFalsch"},
      {"20171231-18990101", "datumBereichNichtGueltig: Der Datumsbereich im Feld '$F$' beschreibt kein"},
      {"18990101-20170101", "datumBereichDatumFalsch: Datumsangaben"},
  };
  for (const auto& [wert, anfang] : faelle) {
    EXPECT_THAT(bereich.pruefe(wert), AllOf(StartsWith(anfang), EndsWith("JJJJMMTT-JJJJMMTT).")));
  }
  // The beginnings agree, and the differing ends do not affect the comparison.
  EXPECT_EQ(bereich->vergleicheWerte("20170101-20171231", "20170101-20170102"), 0);
  EXPECT_EQ(bereich.parameter<int>("MaxLaenge"), 17);
  EXPECT_TRUE(bereich->getWert("TeilBekanntArt").empty());
}

TEST(DatumBereichFormat, CrossesTheYearsEndWhereAllowed) {
  Pruefstand bereich(FormatDatumBereichDef{.format = "ddMM", .vorgabeTrenner = "-", .jahreswechsel = BeginnImVorjahr});
  bereich.format = deutschesDatum();
  EXPECT_EQ(bereich.pruefe("01.12./29.02"), "");
  EXPECT_EQ(bereich.schluessel("29.02./31.01."), "datumBereichFormatFalsch");  // 2015 has no leap day
  EXPECT_EQ(bereich.lies("01.12./29.02"), "0112-2902");
  EXPECT_EQ(bereich.zeige("0112-2902"), "01.12/29.02");
  // Cut in the middle, this is 0112 and 3101, and with no jahreswechsel set the end precedes the
  // beginning.
  EXPECT_EQ(Pruefstand(FormatDatumBereichDef{.format = "ddMM"}).schluessel("01123101"), "datumBereichNichtGueltig");
}

}  // namespace
}  // namespace queltorules_30_0
