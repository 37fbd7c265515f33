/*
 * Puts single field values through the formatter that getFormatter returns for a format name, and
 * compares the printed text and the column text. The values pass through drucke, which builds a
 * fresh field and context and fixes the year at 2017, from which partial dates are completed and
 * to which ranges are cut.
 */
#include <string>
#include <utility>

#include "comp/tamooxa2/print/formatter/Formatter.h"
#include "tests/support/Drucklauf.h"

namespace tamo::print2::businesslogic::formatter {
namespace {

using testing::ElementsAre;
using Texte = std::pair<std::string, std::string>;

/// The printed value and the Kennzahl column, in a printout of 2017. The column starts as "?".
Texte drucke(const FeldAngaben& angaben, const iface::IPrintDaten* daten = nullptr) {
  const DataField feld(angaben);
  FieldContext ctx(&feld);
  ctx.setVeranlagungszeitraum("2017");
  ctx.printDaten = daten;
  // getFormatter may overwrite the name it is given, as it does with an unknown one, so it gets a
  // copy.
  std::string feldformat = angaben.feldformat;
  const Formatter* formatter = getFormatter(feldformat);
  Texte texte{"", "?"};
  texte.first = formatter->format(ctx, &texte.second);
  EXPECT_EQ(formatter->format(ctx, nullptr), texte.first);
  return texte;
}

// Without a point, the digits count the smallest unit: 123456 with 2 places becomes 1.234,56 and 5
// becomes 0,05. The sign goes before filled-in zeros, as in -0,05. An empty value becomes 0,00
// with 2 places and stays empty with 0.
TEST(Formatter, NumbersGetADecimalCommaCentsAndThousands) {
  const struct {
    const char* wert;
    int stellen;
    const char* gedruckt;
  } faelle[] = {{"1234567.89", 2, "1.234.567,89"},
                {"-123456.78", 2, "-123.456,78"},
                {"123456", 2, "1.234,56"},
                {"5", 2, "0,05"},
                {"", 2, "0,00"},
                {"-0.50", 2, "-0,50"},
                {"-5", 2, "-0,05"},
                {"-12", 2, "-0,12"},
                {"+5", 2, "+0,05"},
                {"-123", 2, "-1,23"},
                {"-1234567", 0, "-1.234.567"},
                {"1000", 0, "1.000"},
                {"-123", 0, "-123"},
                {"+1234", 0, "+1.234"},
                {"", 0, ""},
                {"1234.5678", 4, "1.234,5678"}};
  for (const char* format : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
    for (const auto& [wert, stellen, gedruckt] : faelle) {
      EXPECT_EQ(drucke({.wert = wert, .feldformat = format, .nachkommastellen = stellen}), Texte(gedruckt, gedruckt));
    }
  }
}

// Under ha/a/m the digits are split in pairs from the right and filled up to five, so 123 becomes
// 0/01/23. Under JJJJ the column is not written and keeps its question mark.
TEST(Formatter, ThePatternOfANumberCanMakeItAnAreaOrAYear) {
  EXPECT_EQ(drucke({.wert = "123", .feldformat = "Zahl", .format = "ha/a/m"}), Texte("0/01/23", "0/01/23"));
  EXPECT_EQ(drucke({.wert = "1234567", .feldformat = "Zahl", .format = "ha/a/m"}).first, "123/45/67");
  EXPECT_EQ(drucke({.wert = "2017", .feldformat = "Zahl", .format = "JJJJ"}), Texte("2017", "?"));
}

// MM and TT.MM. have no year and get 2017 from the context. JJJJMMTT is reordered and clears the
// column; a value too short for it prints as stored.
TEST(Formatter, DatesFollowTheirPattern) {
  const struct {
    const char* muster;
    const char* wert;
    Texte texte;
  } faelle[] = {{"MM", "05", {"05.2017", "05.2017"}},
                {"TT.MM.", "01.05.", {"01.05.2017", "0105"}},
                {"JJJJMMTT", "20170531", {"31.05.2017", ""}},
                {"JJJJMMTT", "2017", {"2017", ""}},
                {"TT.MM.JJJJ", "31.05.2017", {"31.05.2017", "31052017"}}};
  for (const auto& [muster, wert, texte] : faelle) {
    EXPECT_EQ(drucke({.wert = wert, .feldformat = "Datum", .datumsformat = muster}), texte);
  }
}

// The cut concerns the column, not the printed text. 01.03.2016-30.06.2017 starts before 2017, so
// its start becomes 0101 and its end stays 3006; a range outside the year gives keinWert. With an
// unreadable date, or in another field, the column takes all digits of the value.
TEST(Formatter, ARangeIsCutToTheYearOnlyInThreeFields) {
  const struct {
    const char* kennung;
    const char* wert;
    const char* spalte;
  } faelle[] = {{"/A/0500703", "01.03.2016-30.06.2017", "01013006"},
                {"/A/0501903", "01.03.2017-31.10.2018", "01033112"},
                {"/A/0503903", "01.01.2015-31.12.2015", "keinWert"},
                {"/A/0503903", "01.01.2018-31.12.2019", "keinWert"},
                {"/A/0500703", "TT.MM.2016-30.06.2017", "201630062017"},
                {"/A/0500704", "01.03.2016-30.06.2017", "0103201630062017"}};
  for (const auto& [kennung, wert, spalte] : faelle) {
    EXPECT_EQ(drucke({.kennung = kennung, .wert = wert, .feldformat = "DatumBereich"}), Texte(wert, spalte));
  }
}

// The path must start with the form: /EUn/A is spelt out, /X/EUn/A is not. Ja leaves false as it
// is, and under /ZMDO the two named fields are converted, with a capital.
TEST(Formatter, TruthValuesAreSpeltOutOnlyInCertainForms) {
  const struct {
    const char* format;
    const char* kennung;
    const char* wert;
    const char* gedruckt;
  } faelle[] = {{"Ja", "/EUn/A", "true", "ja"},
                {"Ja", "/EUn/A", "false", "false"},
                {"Ja", "/X/EUn/A", "true", "true"},
                {"JaNein", "/EUn/A", "false", "nein"},
                {"JaNein", "/ZMDO/Allgemeine_Daten/widerruf", "true", "Ja"},
                {"JaNein", "/ZMDO/Allgemeine_Daten/anzeige", "false", "Nein"},
                {"JaNein", "/ZMDO/A", "true", "true"}};
  for (const auto& [format, kennung, wert, gedruckt] : faelle) {
    EXPECT_EQ(drucke({.kennung = kennung, .wert = wert, .feldformat = format}), Texte(gedruckt, gedruckt));
  }
}

TEST(Formatter, PredefinedTypes) {
  test::Drucklauf lauf;
  const auto angaben = [](const char* typ, const char* wert) {
    return FeldAngaben{.kennung = "/A", .wert = wert, .feldformat = "Länderkürzel", .vordefinierterTyp = typ};
  };
  EXPECT_EQ(drucke(angaben("Steuernummer", "9198011310010"), &lauf.daten), Texte("198/113/10010", "9198011310010"));
  // Without print data, as with a number that cannot be converted, the stored digits are printed.
  EXPECT_EQ(drucke(angaben("Steuernummer", "9198011310010")).first, "9198011310010");
  EXPECT_EQ(drucke(angaben("Steuernummer", "12"), &lauf.daten).first, "12");
  EXPECT_EQ(drucke(angaben("DATUM_MMJJ", "05.17")), Texte("05.17", "0517"));
  EXPECT_EQ(drucke(angaben("IBAN", "DE02")), Texte("DE02", "DE02"));
  // Stands before the empty type below, because that one logs an error.
  EXPECT_THAT(lauf.protokoll.fehler(), ElementsAre());

  EXPECT_EQ(drucke(angaben("", "x")), Texte("x", ""));
  EXPECT_THAT(lauf.protokoll.fehler(), testing::Contains("Illegales Feldformat für VordefiniertFormatter: /A"));
}

TEST(Formatter, AnUnknownFormatIsReportedEveryTimeAndPrintsAsStored) {
  test::Protokoll protokoll;
  std::string format = "zahl";
  // Logs the message once; drucke starts from the unknown name again and logs it a second time.
  getFormatter(format);
  EXPECT_EQ(format, "String");
  EXPECT_EQ(drucke({.wert = "1000", .feldformat = "zahl"}), Texte("1000", "1000"));
  const char* meldung = "Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet.";
  EXPECT_THAT(protokoll.fehler(), ElementsAre(meldung, meldung));
}

}  // namespace
}  // namespace tamo::print2::businesslogic::formatter
