/*
 * Checks the settings that govern how values are shown and read. Key and value pairs, optionally
 * with a sub key, fill a DarstellungsInformation; the DarstellungsFormat constructor examines them
 * and throws on the first fault it meets. A finished format derives pattern and text lengths from
 * a field's own format and converts dates in both directions.
 */
#include "tests/rules/formats/Pruefstand.h"
#include "tests/support/Meldung.h"

namespace queltorules_30_0 {
namespace {

using testing::StartsWith;

TEST(Darstellung, ReadsOnlyTheLastValueWithoutUnterschluessel) {
  // A later value replaces an earlier one, entries with a sub key are passed over, and a capital J
  // leaves the switch off. WertFalsch, which is not set, reads as the text null.
  DarstellungsInformation tabelle =
      information({{"WertWahr", "a"}, {"WertWahr", "b"}, {"KonvertiereEnumerationen", "J"}});
  tabelle.setWert("KonvertiereSteuernummer", "x", "j");
  tabelle.setWert("DezimalTrenner", "x", ";");
  const DarstellungsFormat format(',', tabelle, 2017);
  EXPECT_EQ(format.getWertWahr(), "b");
  EXPECT_EQ(format.getWertFalsch(), "null");
  EXPECT_FALSE(format.istKonvertiereSteuernummer());
  EXPECT_FALSE(format.istKonvertiereEnumerationen());
  EXPECT_FALSE(format.hatDezimalTrenner());
  EXPECT_TRUE(darstellung({{"KonvertiereSteuernummer", "j"}}).istKonvertiereSteuernummer());
  EXPECT_EQ(meldungVon([&] { tabelle.setWert("", "w"); }),
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'w')");
}

TEST(Darstellung, RejectsTheFirstBadSetting) {
  // Where a table holds two faults, the text names the one met first: TTJ before the capital J,
  // the J before the blank, the blank before the unknown Abc. Date order and both separators
  // belong together, so TMJ with fewer settings is refused.
  const std::pair<DarstellungsInformation, const char*> faelle[] = {
      {information({{"DatumReihenfolge", "TTJ"}, {"DatumNullenOptional", "J"}}), "Ungueltige Reihenfolge 'TTJ'"},
      {information({{"DatumNullenOptional", "J"}, {"DatumTrenner", " "}}), "Schlüssel 'DatumNullenOptional' hat"},
      {information({{"DatumTrenner", " "}, {"Abc", "1"}}), "Datumstrenner darf nicht das Leerzeichen sein"},
      {information({{"DatumTrenner", ".."}}), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
      {information({{"DatumBereichTrenner", ""}}), "DatumsBereichtrenner darf nur ein Zeichen"},
      {information({{"DatumReihenfolge", "TMJ"}}), "Wenn für einen der Schlüssel"},
      {information({{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}}), "Wenn für einen der Schlüssel"},
      {information({{"DatumNullenOptional", "j"}}), "DatumNullenOptional gewählt"},
      {information({{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "."}}),
       "DatumTrenner und DatumBereichTrenner müssen verschieden sein."},
      {information({{"DezimalTrenner", ";"}, {"wertWahr", "1"}}), "Ungueltiger Schluessel 'wertWahr'"},
      {information({{"DezimalTrenner", "null"}}), "Ungueltiger Dezimaltrenner 'null'"},
  };
  for (const auto& fall : faelle) {
    EXPECT_THAT(
        meldungVon<UngueltigeDarstellungsInformationException>([&] { DarstellungsFormat(',', fall.first, 2017); }),
        StartsWith(fall.second));
  }
}

TEST(Darstellung, DerivesPatternAndLengthsOfShownDates) {
  const DarstellungsFormat iso =
      darstellung({{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", " "}});
  // Shown as d.M.yyyy, 1.1.2017 has 8 characters and 31.12.2017 has 10. A German dd.MM may carry a
  // closing dot, hence 5 to 6.
  const struct {
    DarstellungsFormat format;
    const char* feldFormat;
    const char* muster;
    int minLaenge;
    int maxLaenge;
  } faelle[] = {
      {darstellung(), "yyyyMMdd", "yyyyMMdd", 8, 8},
      {deutschesDatum("j"), "yyyyMMdd", "d.M.yyyy", 8, 10},
      {deutschesDatum(), "ddMM", "dd.MM", 5, 6},
      {deutschesDatum(), "yyyy", "yyyy", 4, 4},
      {iso, "ddMM", "MM-dd", 5, 5},
  };
  for (const auto& [format, feldFormat, muster, minLaenge, maxLaenge] : faelle) {
    EXPECT_EQ(format.erzeugeDarstellungsMuster(feldFormat), muster);
    EXPECT_EQ(format.getMinLaenge(feldFormat), minLaenge) << muster;
    EXPECT_EQ(format.getMaxLaenge(feldFormat), maxLaenge) << muster;
  }
  // Two dates and a separator: 8 + 1 + 8 and 10 + 1 + 10.
  EXPECT_EQ(deutschesDatum("j").getMinLaengeBereich("yyyyMMdd", ""), 17);
  EXPECT_EQ(deutschesDatum("j").getMaxLaengeBereich("yyyyMMdd", ""), 21);
}

TEST(Darstellung, ConvertsDatesOnlyWhenThereIsASetting) {
  // Without settings the text passes through unread; with one, even for decimals, unreadable text
  // becomes 1 January 1970.
  EXPECT_EQ(darstellung().parse("abc", "yyyyMMdd", false), "abc");
  EXPECT_EQ(darstellung({{"DezimalTrenner", "."}}).parse("abc", "yyyyMMdd", false), "19700101");

  const DarstellungsFormat format = deutschesDatum("j");
  EXPECT_EQ(format.parse("5.3.2017", "yyyyMMdd", false), "20170305");
  EXPECT_EQ(format.formatiere("20170305", "yyyyMMdd", false), "05.03.2017");
  // The true admits zeros for unknown parts.
  EXPECT_EQ(format.parse("00.00.2017", "yyyyMMdd", true), "20170000");
  EXPECT_EQ(format.formatiere("00000000", "yyyyMMdd", true), "00.00.0000");
  // Read in 1970, a year without this day, the text could not come back as 0229.
  EXPECT_EQ(format.parse("29.2.", "MMdd", false), "0229");
}

}  // namespace
}  // namespace queltorules_30_0
