/*
 * Pins the number formats: which values pass, which fault is named first, and how the caller's
 * decimal separator changes checks, texts and conversions. The constants describe kinds of number
 * field that the two tables and the later tests share. Values use a decimal comma unless the
 * caller sets another separator. The rows with several faults fix the order of the checks, so
 * reordering these in the implementation shows up here.
 */
#include "rules/formats/Zahlentexte.h"
#include "tests/rules/formats/Pruefstand.h"

namespace queltorules_30_0 {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The length of 14 leaves room for 13 digits and the minus sign, as in "-9999999999999".
constexpr FormatZahlDef kEuro{.vorzeichen = true,
                              .nullErlaubt = true,
                              .vorkommastellen = 13,
                              .nachkommastellen = 0,
                              .maxLaenge = 14,
                              .geldBetrag = true};
// The effective lengths follow from the digits: "0,00" has 4 characters, and "-99999999999,99" has
// 1 + 11 + 1 + 2 = 15.
constexpr FormatZahlDef kCent{.vorzeichen = true,
                              .nullErlaubt = true,
                              .vorkommastellen = 11,
                              .nachkommastellen = 2,
                              .minLaengeEffektiv = 4,
                              .maxLaengeEffektiv = 15,
                              .geldBetrag = true};
constexpr FormatZahlDef kPositiverBetrag{.nachkommastellen = 0, .geldBetrag = true};
constexpr FormatZahlDef kBeliebig{};
// Digits and characters are limited separately. "-1234" has four digits and passes the first limit
// but has five characters and fails the second; "1" is too short while "01" is accepted.
constexpr FormatZahlDef kGanz{.vorzeichen = true,
                              .fuehrendeNullen = true,
                              .vorkommastellen = 4,
                              .nachkommastellen = 0,
                              .minLaenge = 2,
                              .maxLaenge = 4};
constexpr FormatZahlDef kDreiStellen{.nachkommastellen = 3, .maxNachkommastellen = 3};
// The bounds may be written with a comma or a point. Messages quote them as written here, whatever
// separator the value uses.
constexpr FormatZahlDef kBisZweiStellen{
    .vorzeichen = true, .vorkommastellen = 2, .maxNachkommastellen = 2, .minimalwert = "-1,5", .maximalwert = "10.25"};
constexpr FormatZahlDef kZweiBisDreiStellen{.nachkommastellen = 2, .maxNachkommastellen = 3};

TEST(ZahlFormat, AcceptsValuesUpToEveryLimit) {
  // The longest values sit right at a limit. Both long numbers for kBeliebig have 15 digits, so
  // the separator does not count as one.
  const std::pair<FormatZahlDef, std::vector<const char*>> faelle[] = {
      {kEuro, {"0", "1234", "-1234", "-9999999999999"}},
      {kCent, {"0,00", "12,50", "-0,01", "-99999999999,99"}},
      {kBeliebig, {"1", "0,5", "123456789012345", "1,23456789012345"}},
      {kGanz, {"01", "-007", "9999"}},
      {kBisZweiStellen, {"1", "-1,50", "10,25"}},
      {kZweiBisDreiStellen, {"1,00", "1,000"}},
  };
  for (const auto& [def, werte] : faelle) {
    for (const char* wert : werte) EXPECT_EQ(Pruefstand(def).pruefe(wert), "") << wert;
  }
}

TEST(ZahlFormat, ReportsTheFirstFaultInTheWordingOfItsKindOfNumber) {
  // Several rows break more than one rule. Sixteen digits exceed both the 13 places of kEuro and
  // the overall 15, and the overall limit is named; fourteen break just the first. "-0" is
  // reported as zero for kPositiverBetrag but as signed for kBeliebig.
  const struct {
    FormatZahlDef def;
    const char* wert;
    std::string schluessel;
    // A fragment that tells this wording from that of the other kinds of number, not the whole
    // message.
    const char* text;
  } faelle[] = {
      {kEuro, "+5", "zahlMitPlus", "Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
      {kEuro, "12a", "zahlHatUngueltigeZeichen", "Negativen Geldbeträgen ist ein negatives Vorzeichen"},
      {kEuro, "1,5", "zahlHatDezimalTrenner", "Negativen Geldbeträgen ist ein negatives Vorzeichen"},
      {kEuro, "-0012", "zahlHatFuehrendeNullen", "Im Feld '$F$' sind führende Nullen nicht zulässig."},
      {kEuro, "-0", "zahlNullEnthaeltVorzeichen", "Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben"},
      {kEuro, "12345678901234", "zahlZuvieleVorkommastellen", "maximal 13 Stellen und ein negatives Vorzeichen"},
      {kEuro, "1234567890123456", "stelligkeitZuLang", "darf nur maximal 15 Stellen umfassen"},
      {kEuro, "123456789012345678901234567890", "stelligkeitZuLang", "maximal 15 Stellen"},
      {kCent, "12", "zahlOhneDezimalTrenner", "Format '0,00' oder '-0,00' mit genau 2"},
      {kCent, "12,5", "zahlFalscheAnzahlNachkommastellen", "Format '0,00' oder '-0,00' mit genau 2"},
      {kCent, "12,500", "zahlFalscheAnzahlNachkommastellen", "mit genau 2"},
      {kCent, "12.50", "zahlHatUngueltigeZeichen", "Leerzeichen oder Punkte sind nicht zulässig."},
      {kCent, "+1,00", "zahlMitPlus", "Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
      {kCent, "-0,00", "zahlNullEnthaeltVorzeichen", "0,00 sowie positive Beträge müssen ohne Vorzeichen eingegeben"},
      {kCent, "123456789012,00", "zahlZuvieleVorkommastellen", "11 Vorkommastellen und ein negatives Vorzeichen"},
      {kCent, "12345678901234,00", "stelligkeitZuLang", "maximal 15 Stellen"},
      {kPositiverBetrag, "0", "zahlIstNull", "muss größer als 0 sein"},
      {kPositiverBetrag, "-0", "zahlIstNull", "muss größer als 0 sein"},
      {kPositiverBetrag, "-1,5", "zahlMitVorzeichen", "Geldbeträge müssen ohne Vorzeichen"},
      {kPositiverBetrag, "x", "zahlHatUngueltigeZeichen", "Negative Geldbeträge sind nicht zulässig."},
      {kBeliebig, "-0", "zahlMitVorzeichen", "Vorzeichen. Werte müssen ohne Vorzeichen"},
      {kBeliebig, "x", "zahlHatUngueltigeZeichen", "muss eine Zahl sein."},
      {kGanz, "+1", "zahlMitPlus", "Der Wert 0 sowie positive Werte"},
      {kGanz, "1,0", "zahlHatDezimalTrenner", "nur einen ganzzahligen Wert"},
      {kGanz, "-00", "zahlIstNull", "muss ungleich 0 sein"},
      {kGanz, "1", "zahlZuKurz", "mindestens 2 Zeichen"},
      {kGanz, "-1234", "zahlZuLang", "maximal 4 Zeichen"},
      {kGanz, "12345", "zahlZuvieleVorkommastellen", "maximal 4 Stellen und ein"},
      {kDreiStellen, "1,00", "zahlFalscheAnzahlNachkommastellen", "Format '0,000' mit genau 3 Nachkommastellen"},
      {kBisZweiStellen, "1,000", "zahlFalscheAnzahlNachkommastellen", "Zahl mit 0 bis 2 Nachkommastellen"},
      {kBisZweiStellen, "100", "zahlZuvieleVorkommastellen", "maximal 2 Vorkommastellen und ein"},
      {kBisZweiStellen, "-1,51", "zahlZuKlein", "größer oder gleich -1,5 sein"},
      {kBisZweiStellen, "10,26", "zahlZuGross", "kleiner oder gleich 10.25 sein"},
      {kZweiBisDreiStellen, "1,0", "zahlFalscheAnzahlNachkommastellen", "Zahl mit 2 bis 3 Nachkommastellen"},
  };
  for (const auto& [def, wert, schluessel, text] : faelle) {
    // The colon after the key makes sure that the whole key matches and not merely its beginning.
    EXPECT_THAT(Pruefstand(def).pruefe(wert), AllOf(StartsWith(schluessel + ": "), HasSubstr(text))) << wert;
  }
}

TEST(ZahlFormat, RejectsWhatOnlyResemblesANumber) {
  Pruefstand zahl(kBisZweiStellen);
  // A digit is required on both sides of the separator, so ",5" and "1," fail. "+1x" shows that
  // bad characters are reported before the plus sign, and the superscript two does not count as a
  // digit.
  for (const char* wert : {"", "-", "+", "+-1", "--1", "1-", ",5", "1,", "1,2,3", "1 ", "1e1", "+1x", "²"}) {
    EXPECT_EQ(zahl.schluessel(wert), "zahlHatUngueltigeZeichen") << wert;
  }
}

TEST(ZahlFormat, FollowsTheCallersDecimalSeparator) {
  Pruefstand betrag(kCent);
  EXPECT_EQ(betrag.zeige("1,50"), "1,50");
  // A fixed number of decimals gives a sample such as "0,00"; where the number may vary, as with
  // two to three places, it is just "0".
  EXPECT_EQ(betrag->getNachkommaText(Pruefstand::meta(), {}), "0,00");
  EXPECT_EQ(betrag->getNachkommaText(Pruefstand::meta(), information({{"DezimalTrenner", "."}})), "0.00");
  EXPECT_EQ(Pruefstand(kZweiBisDreiStellen)->getNachkommaText(Pruefstand::meta(), {}), "0");

  betrag.format = darstellung({{"DezimalTrenner", "."}});
  EXPECT_EQ(betrag.pruefe("1.50"), "");
  // The message follows the separator: the sample now has a point, and it is commas that are named
  // as not allowed.
  EXPECT_THAT(betrag.pruefe("1,50"), AllOf(HasSubstr("'0.00'"), HasSubstr("Kommata")));
  // Internal values keep the comma; the point exists just on the caller's side and is turned back
  // on reading.
  EXPECT_EQ(betrag.zeige("1,50"), "1.50");
  EXPECT_EQ(betrag.lies("1.50"), "1,50");
}

TEST(ZahlFormat, OrdersByValueAndAnswersItsParameters) {
  const Pruefstand cent(kCent);
  // Compared as text, "10" would come before "9".
  EXPECT_EQ(cent->vergleicheWerte("10", "9"), 1);
  EXPECT_EQ(cent->vergleicheWerte("-10", "9"), -1);
  // "1,5" would not pass the check of this field, yet comparing needs no formally valid value.
  EXPECT_EQ(cent->vergleicheWerte("1,50", "1,5"), 0);

  EXPECT_EQ(cent.parameter<std::string>("Feldtyp"), "GeldBetragMitCent");
  // kCent sets no plain lengths, so these answers come from its effective ones.
  EXPECT_EQ(cent.parameter<int>("MinLaenge"), 4);
  EXPECT_EQ(cent.parameter<int>("MaxLaenge"), 15);
  EXPECT_EQ(cent.parameter<int>("MaxNachkommastellen"), 2);
  EXPECT_EQ(Pruefstand(kEuro).parameter<std::string>("Feldtyp"), "GeldBetragOhneCent");

  const Pruefstand beliebig(kBeliebig);
  EXPECT_EQ(beliebig.parameter<std::string>("Feldtyp"), "Zahl");
  // An unset number of decimals is answered with 0 although "0,5" is valid for this field, so 0
  // does not mean whole numbers. An unset number of places before the separator is answered with
  // an empty value.
  EXPECT_EQ(beliebig.parameter<int>("Nachkommastellen"), 0);
  EXPECT_TRUE(beliebig->getWert("Vorkommastellen").empty());
}

TEST(Zahlentexte, DropTrailingZerosDownToAMinimum) {
  // Of the four decimals "5000" two must stay, which leaves "50".
  EXPECT_EQ(entferneNachkommaNullen("12,5000", 2), "12,50");
  // When no decimal is left, the separator goes too.
  EXPECT_EQ(entferneNachkommaNullen("10,000", 0), "10");
  EXPECT_EQ(entferneNachkommaNullen("7.10", 0), "7.1");
  // Without a separator the zeros belong to the whole number and must stay.
  EXPECT_EQ(entferneNachkommaNullen("700", 0), "700");
}

}  // namespace
}  // namespace queltorules_30_0
