/*
 * Checks the calls that rules make on their controller to read, count, sum and compare form
 * fields. A test stores values as text with setze and passes a lambda to inRegel, which runs it
 * with the controller c, so storing has to come first. Missing fields and wrong values matter
 * throughout: an answer may hold just as long as a field stays empty, and an x in a number field
 * is neither a value nor a gap.
 */
#include <map>
#include <stdexcept>

#include "tests/rules/engine/Lauf.h"

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;
using Controller = Lauf;

OXARationalNumber zahl(std::string_view text) { return OXARationalNumber(text); }

// The digits are Wahrheit values: 0 is a firm yes, 1 a yes while fields stay open, 2 a no. For an
// empty Summe with a filled Name, 210212 reads: not empty, one empty so far, something given, not
// all given, partly given so far, exactly one given.
TEST_F(Controller, TellsWhatIsGiven) {
  // A path is the name, setze's last number, or -2 where it is left out, and then the indices, so
  // the first entry is Name@-2@1@1.
  setze({{"Name", {1, 1}, "a"},
         {"Ort", {1, 1}, "b"},
         {"Anzahl", {1, 1}, "x"},
         {"Notiz", {1, 1}, "c"},
         {"Betrag", {1, 5, 1}, "x"}});
  // The answers of istLeer, istEinesLeer, istAngegeben, sindAlleAngegeben, istTeilweiseAngegeben and
  // istNichtGenauEinesAngegeben.
  const std::pair<const char*, const char*> faelle[] = {{"", "122021"},
                                                        {"Summe@-2@1@1,Quote@-2@1@1", "112221"},
                                                        {"Name@-2@1@1", "220022"},
                                                        {"Name@-2@1@1,Ort@-2@1@1", "220020"},
                                                        {"Summe@-2@1@1,Name@-2@e@e", "210212"},
                                                        {"Anzahl@-2@1@1", "222222"},
                                                        {"Anzahl@-2@1@1,Name@-2@1@1", "220222"},
                                                        {"Anzahl@-2@1@1,Summe@-2@1@1", "212222"},
                                                        // Rows and instances beyond the last valid value count too.
                                                        {"Notiz@-2@1@1-3", "210212"},
                                                        {"Betrag@-2@1@1-5@1", "212222"},
                                                        {"Betrag@-2@1@1-4@1", "112221"}};
  inRegel([&](auto& c) {
    // An e in a path takes the index at its place in this combination, so Name@-2@e@e is
    // Name@-2@1@1.
    const Kombination k = {-2, 1, 1};
    for (const auto& [text, erwartet] : faelle) {
      const FeldListe liste(text);
      std::string antworten;
      for (const Wahrheit antwort :
           {c.istLeer(k, liste), c.istEinesLeer(k, liste), c.istAngegeben(k, liste), c.sindAlleAngegeben(k, liste),
            c.istTeilweiseAngegeben(k, liste), c.istNichtGenauEinesAngegeben(k, liste)}) {
        antworten += std::to_string(antwort);
      }
      EXPECT_EQ(antworten, erwartet) << text;
    }
  });
}

// The indices of a group's first entry replace the leading ones of the fields behind it. The last
// case thus walks rows 1 to 5: row 1 holds Betrag and Menge but counts once, row 3 counts through
// Menge, and the empty rows leave the result open at 2+.
TEST_F(Controller, CountsEachOuterCombinationOnce) {
  setze({{"Name", {1, 1}, "a"},
         {"Ort", {1, 1}, "b"},
         {"Anzahl", {1, 1}, "x"},
         {"Betrag", {1, 1, 1}, "1,00"},
         {"Menge", {1, 1, 2, 1}, "1"},
         {"Menge", {1, 3, 3, 1}, "1"}});
  // A wrong value counts as a fault if it is met before a given one: Anzahl ahead of Name spoils
  // the count, Anzahl behind Ort does not.
  const std::pair<const char*, const char*> faelle[] = {
      {"B@-2@1,Name@-2@1@1,Ort@-2@1@1;B@-2@1,Summe@-2@1@1", "1+"},
      {"B@-2@1,Summe@-2@1@1,Name@-2@1@1;B@-2@1,Ort@-2@1@1,Anzahl@-2@1@1", "2"},
      {"B@-2@1,Anzahl@-2@1@1,Name@-2@1@1", "?"},
      {"P@-2@1@2,Betrag@-2@1@1@1", "0+"},
      {"P@-2@e@1-5,Betrag@-2@1@1@1,Menge@-2@1@1@1-3@1", "2+"}};
  inRegel([&](auto& c) {
    // In the short form a + says that the number may still rise, a - that it may still fall, and ?
    // that there is none.
    for (const auto& [gruppen, anzahl] : faelle)
      EXPECT_EQ(kurz(c.getAnzahlAngegeben({-2, 1}, gruppen)), anzahl) << gruppen;
  });
}

// Positions start at 0 and exclude the end: 2 to 6 of Ab0712 is 0712, hence 712, and 1 to 4 is
// b07, no number, hence 0. An end beyond the text gives an empty result, not a shortened one.
TEST_F(Controller, ReadsSingleValues) {
  setze({{"Name", {1, 1}, "Ab0712"}, {"Quote", {1, 1}, "-2,55"}, {"Anzahl", {1, 1}, "x"}, {"Nummer", {3, 1}, "1", 1}});
  inRegel([](auto& c) {
    const FeldAusdruck name = "Name@-2@1@1", quote = "Quote@-2@1@1", leer = "Ort@-2@1@1", falsch = "Anzahl@-2@1@1";
    // runde takes the half in -2,55 away from zero to -2,6, which is -13/5; aufrunden goes up to
    // -2 and abrunden down to -3.
    const std::pair<OXARationalNumber, const char*> faelle[] = {{c.getLaenge({}, name), "6"},
                                                                {c.getLaenge({}, leer), "0+"},
                                                                {c.getLaenge({}, falsch), "?"},
                                                                {c.runde({}, quote, 1), "-13/5"},
                                                                {c.aufrunden({}, quote, 0), "-2"},
                                                                {c.abrunden({}, quote, 0), "-3"},
                                                                {c.abs({}, quote), "51/20"},
                                                                {c.getTeilStringAlsZahl({}, name, 2, 6), "712"},
                                                                {c.getTeilStringAlsZahl({}, name, 1, 4), "0"},
                                                                {c.getTeilStringAlsZahl({}, leer, 0, 1), "0+"},
                                                                {c.getIndexNummer({}, "Nummer@1@3@1"), "3"},
                                                                {c.getIndexNummer({}, leer), "?"}};
    // As fall refers into the array, the pointer difference is the index of the case; a copy would
    // break it.
    for (const auto& fall : faelle) EXPECT_EQ(kurz(fall.first), fall.second) << "case " << &fall - faelle;
    EXPECT_EQ(c.getTeilString({}, name, 1, 3).getWert(), "b0");
    EXPECT_EQ(c.getTeilString({}, name, 1, 7).getWert(), "");
    EXPECT_EQ(c.getTeilString({}, name, 9, 2).getWert(), "");
  });
}

// The 5 in offen is not final and may yet turn into the 0 of quote, so not finding that 0 holds
// just for now. A plain 0 in the list settles the matter. A missing field is reported neither as
// inside nor as outside a list.
TEST_F(Controller, ComparesWithConstants) {
  setze({{"Name", {1, 1}, "ab"}, {"Quote", {1, 1}, "0,00"}});
  inRegel([](auto& c) {
    const FeldAusdruck name = "Name@-2@1@1", quote = "Quote@-2@1@1", leer = "Summe@-2@1@1";
    const OXAString ab("ab"), x("x");
    const auto offen = OXARationalNumber(5, false, true, false);
    // A pattern must cover the whole text, so a does not fit ab. PasstNicht is Falsch for an empty
    // text. The missing Summe counts as 0, which is above -1 until it is filled in.
    const std::pair<Wahrheit, Wahrheit> faelle[] = {
        {c.vergleicheString(Gleich, ab, "ab"), Wahr},
        {c.vergleicheString(Ungleich, "ab", ab), Falsch},
        {c.vergleicheZahl(Groesser, c.getZahl({}, leer), zahl("-1")), WahrSolangeOffen},
        {c.passtMuster(Gleich, ab, "a."), Wahr},
        {c.passtMuster(Gleich, ab, "a"), Falsch},
        {c.passtMuster(PasstNicht, ab, "a"), Wahr},
        {c.passtMuster(PasstNicht, OXAString(""), "a"), Falsch},
        {c.istZahlInListe({}, quote, {zahl("1"), zahl("0")}), Wahr},
        {c.istZahlInListe({}, quote, {OXARationalNumber::leeresFeld()}), Falsch},
        {c.istZahlInListe({}, leer, {zahl("0")}), Falsch},
        {c.istZahlNichtInListe({}, quote, {zahl("1")}), Wahr},
        {c.istZahlNichtInListe({}, quote, {offen, zahl("1")}), WahrSolangeOffen},
        {c.istZahlNichtInListe({}, quote, {offen, zahl("0")}), Falsch},
        {c.istZahlNichtInListe({}, leer, {zahl("1")}), Falsch},
        {c.istStringInListe({}, name, {x, ab}), Wahr},
        {c.istStringInListe({}, leer, {OXAString::leeresFeld()}), Falsch},
        {c.istStringNichtInListe({}, name, {x}), Wahr},
        {c.istStringNichtInListe({}, name, {x, OXAString::leeresFeld()}), WahrSolangeOffen},
        {c.istStringNichtInListe({}, name, {x, OXAString::nichtRelevant()}), Falsch}};
    for (const auto& fall : faelle) EXPECT_EQ(fall.first, fall.second) << "case " << &fall - faelle;
    // Texts have no order here, so Kleiner throws.
    EXPECT_THROW(c.vergleicheString(Kleiner, ab, x), std::runtime_error);
  });
}

TEST_F(Controller, ReadsAndBuildsDates) {
  // Fixes today before the rule runs; otherwise the differences below would change daily.
  modus.setAktuellesDatumFuerTest(date(2017, 11, 30));
  setze({{"Erstellt", {1, 1}, "20160331"}, {"Faellig", {1, 1, 1}, "nie"}, {"Name", {1, 1}, "01.01.2016"}});
  inRegel([](auto& c) {
    const OXADate erstellt = c.getDatum({}, "Erstellt@-2@1@1"), heute = c.getAktuellesDatum();
    EXPECT_EQ(erstellt.getDatum(), date(2016, 3, 31));
    EXPECT_EQ(c.getVeranlagungszeitraum().getDatum(), date(2016, 1, 1));
    EXPECT_EQ(c.getDatumAusText("29.02.", "dd.MM.").getDatum(), date(2016, 2, 29));
    EXPECT_EQ(c.vergleicheDatum(Kleiner, erstellt, heute), Wahr);
    // Name is a text field and gives quarter 0 despite its date. The months are 12 + 11 - 3 = 20
    // although day 30 falls short of 31, and the days are 365 up to 31.03.2017 plus 244.
    const std::pair<OXARationalNumber, const char*> faelle[] = {
        {c.getQuartal(erstellt), "1"},
        {c.getQuartal(heute), "4"},
        {c.getQuartal(c.getDatum({}, "Name@-2@1@1")), "0"},
        {c.getQuartal(c.getDatum({}, "Stichtag@-2@1@1")), "0+-"},
        {c.getQuartal(c.getDatum({}, "Faellig@-2@1@1@1")), "?"},
        {c.getTag(heute), "30"},
        {c.getJahr(heute), "2017"},
        {c.getJahre(erstellt, heute), "1"},
        {c.getMonate(erstellt, heute), "20"},
        {c.getTage(erstellt, heute), "609"}};
    for (const auto& fall : faelle) EXPECT_EQ(kurz(fall.first), fall.second) << "case " << &fall - faelle;

    EXPECT_EQ(c.erzeugeDatum(zahl("29"), zahl("2"), zahl("20"), zahl("16")).getDatum(), date(2016, 2, 29));
    // 1200 is a leap year but lies before 1400, where boost's calendar begins. 4294969312 is 2 to
    // the power of 32 plus 2016 and would become the leap year 2016 if cut to 32 bits.
    for (const char* jahr : {"2017", "0", "-2016", "1200", "4294969312"}) {
      EXPECT_TRUE(c.erzeugeDatum(zahl("29"), zahl("2"), zahl(jahr)).getDatum().is_not_a_date()) << jahr;
    }
    EXPECT_TRUE(c.erzeugeDatum(OXARationalNumber::leeresFeld(), zahl("2"), zahl("2016")).wertFehlt());
    EXPECT_TRUE(
        c.erzeugeDatum(zahl("1"), OXARationalNumber::nichtRelevant(), zahl("2016")).istNichtPruefungsrelevant());
  });
}

TEST_F(Controller, FindsOverlappingDateRanges) {
  nimmVariante();
  // Row 2 ends earlier in the calendar than it begins and so runs from 01.12.2016 to 31.01.2017.
  // One shared day is an overlap: 31.03. for rows 1 and 4, 31.01.2017 for Zeitraum and row 2.
  setze({{"Zeitraum", {1, 1}, "31.01.2017-05.02.2017"},
         {"Frist", {1, 1, 1}, "01.03.-31.03.", 1},
         {"Frist", {1, 2, 1}, "01.12.-31.01.", 1},
         {"Frist", {1, 4, 1}, "31.03.-01.04.", 1}});
  inRegel([](auto& c) {
    EXPECT_EQ(c.getDatumsbereichBeginn({}, "Frist@1@1@2@1").getDatum(), date(2016, 12, 1));
    EXPECT_EQ(c.getDatumsbereichEnde({}, "Frist@1@1@2@1").getDatum(), date(2017, 1, 31));
    EXPECT_TRUE(c.getDatumsbereichEnde({}, "Frist@1@1@3@1").wertFehlt());
    EXPECT_EQ(c.ueberschneidenSichDatumsbereiche({}, "Frist@1@1@1-3@1"), Falsch);
    EXPECT_EQ(c.ueberschneidenSichDatumsbereiche({}, "Frist@1@1@1-9@1"), Wahr);
    EXPECT_EQ(c.ueberschneidetDatumsbereich({}, "Zeitraum@-2@1@1", "Frist@1@1@1-9@1"), Wahr);
    EXPECT_EQ(c.ueberschneidetDatumsbereich({}, "Zeitraum@-2@1@1", "Frist@1@1@3-9@1"), Falsch);
    EXPECT_EQ(c.ueberschneidetDatumsbereich({}, "Frist@1@1@3@1", "Frist@1@1@1-9@1"), Falsch);
  });
}

// getHoechsteZeile looks at the whole range, so the x in row 5 spoils it while sums and counts go
// on. Row 2 is final for rows 1 to 2, since nothing higher was asked for.
TEST_F(Controller, AggregatesWithOpenEnds) {
  // Row 2 equals the number -50,5 but not the text -50,5, as it holds -50,50.
  setze({{"Betrag", {1, 1, 1}, "-100,00"},
         {"Betrag", {1, 2, 1}, "-50,50"},
         {"Betrag", {1, 5, 1}, "x"},
         {"Menge", {1, 1, 1, 1}, "3"},
         {"Menge", {1, 2, 1, 1}, "2"},
         {"Anzahl", {1, 1}, "x"},
         {"Notiz", {1, 2}, "a"}});
  inRegel([](auto& c) {
    const FeldListe voll = "Betrag@-2@1@1-2@1", offen = "Betrag@-2@1@1-4@1";
    // An erroneous value beyond the last valid one lies outside the range that sums and counts walk.
    const FeldListe falsch = "Betrag@-2@1@1-2@1,Anzahl@-2@1@1", falschDahinter = "Betrag@-2@1@1-5@1";
    const std::map<int, OXARationalNumber> zahlen = {{1, zahl("-3")}, {2, zahl("-1")}, {3, zahl("-2")}};
    // Empty rows can move a sum both ways, a maximum up and a minimum down. The products give -100
    // * 3 - 50,5 * 2 = -401, open once either range has empty rows.
    const std::pair<OXARationalNumber, const char*> faelle[] = {
        {c.getSumme({}, voll), "-301/2"},
        {c.getSumme({}, offen), "-301/2+-"},
        {c.getSumme({}, falsch), "?"},
        {c.getSumme({}, falschDahinter), "-301/2+-"},
        {c.getMaxWert({}, voll), "-101/2"},
        {c.getMaxWert({}, offen), "-101/2+"},
        {c.getMinWert({}, offen), "-100-"},
        {c.getMaxWert({}, "Summe@-2@1@1"), "0+-"},
        {c.getMaxWert({}, ""), "0"},
        {c.getMaxWert(zahlen), "-1"},
        {c.getMinWert(zahlen), "-3"},
        {c.getAnzahlWerte({}, voll), "2"},
        {c.getAnzahlWerte({}, offen), "2+"},
        {c.getAnzahlWerte({}, falsch), "?"},
        {c.getAnzahlWerte({}, falschDahinter), "2+"},
        {c.getAnzahlGleich({}, voll, zahl("-50,5")), "1"},
        {c.getAnzahlGleich({}, offen, "-50,5"), "0+"},
        {c.getHoechsteZeile({}, "Notiz@-2@1@1-3"), "2+"},
        {c.getHoechsteZeile({}, "Notiz@-2@1@1-2"), "2"},
        {c.getHoechsteZeile({}, falschDahinter), "?"},
        {c.getSummeDerProdukte({}, "Betrag@-2@1@1-2@1,Menge@-2@1@1-2@1@1"), "-401"},
        {c.getSummeDerProdukte({}, "Betrag@-2@1@1-4@1,Menge@-2@1@1-4@1@1"), "-401+-"},
        {c.getSummeDerProdukte({}, "Betrag@-2@1@1-2@1,Menge@-2@1@1-5@1@1"), "-401+-"},
        {c.getSummeDerProdukte({}, falsch), "?"}};
    for (const auto& fall : faelle) EXPECT_EQ(kurz(fall.first), fall.second) << "case " << &fall - faelle;
    EXPECT_THROW(c.getSummeDerProdukte({}, voll), std::runtime_error);
  });
}

// 0,00 and 0 are the same number, but empty rows are not zeros, and the text 7 in Name does not
// equal 7,00.
TEST_F(Controller, ComparesValuesWithEachOther) {
  setze({{"Betrag", {1, 1, 1}, "7,00"},
         {"Betrag", {1, 2, 1}, "0,00"},
         {"Anzahl", {1, 1}, "7"},
         {"Quote", {1, 1}, "0"},
         {"Name", {1, 1}, "7"},
         {"Notiz", {1, 1}, "2016-01"},
         {"Notiz", {1, 2}, "2016"}});
  inRegel([](auto& c) {
    const FeldListe voll = "Betrag@-2@1@1-2@1", offen = "Betrag@-2@1@1-5@1", sieben = "Anzahl@-2@1@1";
    // The first list is searched for values of the second: the 0 of voll is not in sieben. An
    // empty Summe in the searched list could still become that 0, which leaves the answer open.
    // For vergleicheErsteZeichen, Wahr means that the beginnings differ.
    const std::pair<Wahrheit, Wahrheit> faelle[] = {
        {c.istWertDoppelt({}, offen), Falsch},
        {c.istWertDoppelt({}, "Betrag@-2@1@1-5@1,Quote@-2@1@1"), Wahr},
        {c.istWertDoppelt({}, "Name@-2@1@1,Betrag@-2@1@1-5@1"), Falsch},
        {c.sindWerteEnthalten({}, voll, sieben), Wahr},
        {c.sindWerteEnthalten({}, offen, sieben), WahrSolangeOffen},
        {c.sindWerteEnthalten({}, sieben, voll), Falsch},
        {c.istEinWertEnthalten({}, sieben, offen), Wahr},
        {c.istEinWertEnthalten({}, sieben, "Quote@-2@1@1"), Falsch},
        {c.istEinWertNichtEnthalten({}, sieben, offen), Wahr},
        {c.istEinWertNichtEnthalten({}, "Anzahl@-2@1@1,Summe@-2@1@1", voll), WahrSolangeOffen},
        {c.istEinWertNichtEnthalten({}, offen, sieben), Falsch},
        {c.vergleicheErsteZeichen({}, "Notiz@-2@1@1,Notiz@-2@1@2"), Falsch},
        {c.vergleicheErsteZeichen({}, "Notiz@-2@1@1,Name@-2@1@1"), Wahr},
        {c.vergleicheErsteZeichen({}, "Notiz@-2@1@1,Notiz@-2@1@3"), Falsch}};
    for (const auto& fall : faelle) EXPECT_EQ(fall.first, fall.second) << "case " << &fall - faelle;
  });
}

TEST_F(Controller, ComparesRows) {
  // Rows 1 and 4 agree in Betrag and Menge, row 2 lacks Menge, row 3 is empty.
  setze({{"Betrag", {1, 1, 1}, "1,00"},
         {"Betrag", {1, 2, 1}, "1,00"},
         {"Betrag", {1, 4, 1}, "1,00"},
         {"Menge", {1, 1, 1, 1}, "5"},
         {"Menge", {1, 4, 1, 1}, "5"},
         {"Faellig", {1, 1, 1}, "01.01.2016"},
         {"Faellig", {1, 2, 1}, "nie"}});
  inRegel([](auto& c) {
    const FeldListe zeile = "Betrag@e@e@e@1,Menge@e@e@e@1@1";
    // A value missing in both rows leaves the match open, as Kennung does; missing in one, as
    // Menge in row 2, it rules the match out. Empty rows at the end are no gap yet, but row 3 is
    // one as soon as row 4 is in the range.
    const std::pair<Wahrheit, Wahrheit> faelle[] = {
        {c.istZeileDoppelt({-2, 1, 1, 1}, zeile), Wahr},
        {c.istZeileDoppelt({-2, 1, 2, 1}, zeile), Falsch},
        {c.istZeileDoppelt({-2, 1, 3, 1}, zeile), Falsch},
        {c.istZeileDoppelt({-2, 1, 1, 1}, "Betrag@e@e@1-3@1,Menge@e@e@1-3@1@1"), Falsch},
        {c.istZeileDoppelt({-2, 1, 2, 1}, "Betrag@e@e@1-5@1,Kennung@e@e@1-5@1"), WahrSolangeOffen},
        {c.zeilenNichtAufsteigend({-2, 1, 1, 1}, zeile), Falsch},
        {c.zeilenNichtAufsteigend({-2, 1, 2, 1}, zeile), Falsch},
        {c.zeilenNichtAufsteigend({-2, 1, 3, 1}, zeile), Falsch},
        {c.zeilenNichtAufsteigend({-2, 1, 4, 1}, zeile), WahrSolangeOffen},
        {c.sindZeilenLueckenlos({}, "Betrag@-2@1@1-3@1"), WahrSolangeOffen},
        {c.sindZeilenLueckenlos({}, "Betrag@-2@1@1-5@1"), Falsch},
        {c.sindZeilenLueckenlos({}, "Faellig@-2@1@1-5@1"), Falsch},
        {c.sindZeilenLueckenlos({}, "Kennung@-2@1@1-5@1"), Falsch}};
    for (const auto& fall : faelle) EXPECT_EQ(fall.first, fall.second) << "case " << &fall - faelle;
  });
}

TEST_F(Controller, KnowsTheInstancesOfForms) {
  nimmVariante();
  // The number at the end of a Titel entry is the one that follows the instance in the calls
  // below: 1 has instances 1 and 3, 2 has instance 1.
  setze({{"Titel", {1, 1}, "a", 1}, {"Titel", {3, 1}, "c", 1}, {"Titel", {1, 1}, "a", 2}, {"Name", {1, 1}, ""}});
  inRegel([](auto& c) {
    // A 0 stands for any instance or any such number. Under 1 the missing instance 2 is a gap
    // until it is filled; under 2 there is none, nor under 3, which has no instances.
    const std::pair<Wahrheit, Wahrheit> faelle[] = {
        {c.istContainerVorhanden("Bericht", 0, 0, ""), Falsch},
        {c.istContainerVorhanden("Anlage", 0, 0, ""), Wahr},
        {c.istContainerVorhanden("Anlage", 3, 0, ""), Wahr},
        {c.istContainerVorhanden("Anlage", 2, 0, ""), Falsch},
        {c.istContainerVorhanden("Anlage", 0, 2, ""), Wahr},
        {c.istContainerVorhanden("Anlage", 3, 2, ""), Falsch},
        {c.istContainerNichtVorhanden({1, 1}, "Anlage", 2, 1, "Anlage#\"c\""), Falsch},
        {c.istContainerNichtVorhanden({1, 1}, "Anlage", 1, 1, "Anlage#\"b\""), WahrSolangeOffen},
        {c.hatLueckeInInstanzen({}, "Anlage", 0, 1, ""), WahrSolangeOffen},
        {c.hatLueckeInInstanzen({}, "Anlage", 0, 2, ""), Falsch},
        {c.hatLueckeInInstanzen({}, "Anlage", 0, 3, ""), Falsch},
        {c.hatLueckeInUntersachbereichen({}, "Anlage", 0, 0, ""), Falsch}};
    for (const auto& fall : faelle) EXPECT_EQ(fall.first, fall.second) << "case " << &fall - faelle;
    // Counts instances 1 and 3, not the highest number, and more may follow.
    EXPECT_EQ(kurz(c.getAnzahlInstanzen("Anlage", 1)), "2+");
    EXPECT_EQ(kurz(c.getAnzahlUntersachbereiche()), "2+");
  });
}

}  // namespace
}  // namespace queltorules_30_0
