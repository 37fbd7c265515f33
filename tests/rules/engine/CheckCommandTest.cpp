#include <stdexcept>

#include "rules/engine/FeldWerteIteratorWrapper.h"
#include "rules/engine/MetaAbfragen.h"
#include "tests/rules/engine/Lauf.h"

namespace queltorules_30_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

using FormalePruefung = Lauf;
using Modus = Lauf;
using Teilpruefung = Lauf;

TEST_F(FormalePruefung, ReportsTheFirstFaultOfAValue) {
  const struct {
    Wert wert;
    const char* schluessel;
    const char* meldung;
  } faelle[] = {
      {{"Name", {1, 1, 1}, "a"},
       "falscheAnzahlIndices",
       "Für das Feld '/Bericht/Name' wurden 3 Indices spezifiziert, aber 2 Indices erwartet."},
      {{"Betrag", {0, 9, 1}, "a"}, "zuKleineLfdNummer", "$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
      {{"Betrag", {9, 0, 0}, "a"},
       "zuKleineKontextnummer",
       "Kontext '/Bericht/Posten' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
      {{"Betrag", {1, 2, 0}, "a"}, "zuKleineZeile", "$' hat eine ungültige Zeilennummer."},
      {{"Betrag", {2, 9, 1}, "a"}, "zuGrosseLfdNummer", "größer als die maximal erlaubte laufende Nummer."},
      {{"Menge", {1, 5, 4, 2}, "a"},
       "zuGrosseKontextnummer",
       "Kontext '/Bericht/Posten/Teil' wurde mit 4 spezifiziert, es sind aber maximal 3 erlaubt."},
      {{"Notiz", {1, 4}, "a"}, "zuGrosseZeile", "größer als die maximal erlaubte Zeilenangabe."},
      {{"Name", {1, 1}, "a", 1}, "usbAngegebenBeiMaxUsbNull", "obwohl es auf einem Vordruck ohne USB liegt."},
      {{"Titel", {1, 1}, "a"}, "keinUsbAngegeben", "wurde kein oder ein ungültiger USB angegeben."},
      {{"Titel", {1, 1}, "a", 0}, "zuKleinerUsb", "hat einen ungültigen USB."},
      {{"Titel", {1, 1}, "a", 5}, "zuGrosserUsb", "ist größer als der maximal erlaubte USB."},
      {{"Name", {1, 1}, std::string(100000, '\t')}, "wertZuLang", "überschreitet die maximal erlaubte Anzahl"},
      {{"Name", {1, 1}, std::string(99999, 'a')}, "stringZuLang", ""},
      {{"Name", {1, 1}, ""}, "feldLeer", "darf kein Leerstring sein."},
      {{"Name", {1, 1}, "\ta"}, "ZeichenNichtImZeichensatz", "enthält ein oder mehrere ungültige Zeichen."},
      {{"Name", {1, 1}, "ä\xA0"}, "ZeichenNichtImZeichensatz", ""},
      {{"Name", {1, 1}, " "}, "fuehrendesBlank", "darf nicht mit einem Leerzeichen beginnen."},
      {{"Name", {1, 1}, "ä "}, "nachfolgendesBlank", "darf nicht mit einem Leerzeichen enden."}};
  for (const auto& [wert, schluessel, meldung] : faelle) {
    setze({wert});
    pruefeAlles();
    ASSERT_THAT(ids(), ElementsAre(schluessel));
    EXPECT_THAT(ergebnis.getEintraege()[0].fehlerText, HasSubstr(meldung));
    const bool mitInfozeile = !std::string_view(schluessel).starts_with("zuKlein") && wert.text.size() != 99999;
    EXPECT_THAT(logger.lines, Contains(HasSubstr("> hat formalen Fehler ")).Times(mitInfozeile)) << schluessel;
  }
}

TEST_F(FormalePruefung, NamesTheFieldAsTheStoreDoes) {
  const IdentifierImpl feld("Name", {1, 1}, -2);
  daten.setWert(feld, "");
  pruefeAlles();
  const auto eintrag = ergebnis.getEintraege().at(0);
  EXPECT_EQ(eintrag.regel, "formalePruefung");
  EXPECT_EQ(eintrag.fehlerart, 1);
  EXPECT_EQ(eintrag.fehlerText, "Der Wert des Feldes '$/[]/Name[1]$' darf kein Leerstring sein.");
  EXPECT_THAT(ergebnis.beteiligt, ElementsAre(feld));
  EXPECT_THAT(logger.lines, Contains("info: Feld </[]/Name[1]> hat formalen Fehler feldLeer: Der Wert des Feldes "
                                     "'$<fieldName>$' darf kein Leerstring sein."));
}

TEST_F(FormalePruefung, ReportsUnknownFieldsOnceAndLast) {
  setze({{"/A/X", {1, 1}, "a", 3}, {"/A/X", {2, 1}, "a", 3}, {"/A/B/Y", {1, 2, 3}, "a"}, {"Name", {1, 1}, ""}});
  pruefeAlles();
  ASSERT_THAT(ids(), ElementsAre("feldLeer", "feldUnbekannt", "feldUnbekannt"));
  EXPECT_EQ(ergebnis.getEintraege()[1].feld, IdentifierImpl("/A/B/Y", {0, 0, 0}, -2));
  EXPECT_EQ(ergebnis.getEintraege()[2].feld, IdentifierImpl("/A/X", {0, 0}, 0));
}

TEST_F(FormalePruefung, HandsRulesTheInternalForm) {
  DarstellungsInformation darstellung;
  darstellung.setWert("DezimalTrenner", ".");
  modus.setDarstellungsInformation(darstellung);
  setze({{"Notiz", {1, 1}, "A\r\nB\rC"}, {"Roh", {1, 1}, " \t viel zu lang"}, {"Summe", {1, 1}, "12.50"}});
  inRegel([](auto& c) {
    EXPECT_EQ(c.getString({}, "Notiz@-2@1@1").getWert(), "A\nB\rC");
    EXPECT_EQ(c.getString({}, "Roh@-2@1@1").getWert(), "X");
    EXPECT_EQ(c.getString({}, "Summe@-2@1@1").getWert(), "12,50");
  });
  EXPECT_EQ(ids(), Texte{});

  darstellung.setWert("Unbekannt", "x");
  modus.setDarstellungsInformation(darstellung);
  EXPECT_THROW(pruefeAlles(), UngueltigeDarstellungsInformationException);
}

TEST_F(FormalePruefung, TracesItsWalk) {
  setze({{"Name", {1, 1}, "a"}});
  pruefeAlles();
  EXPECT_THAT(logger.lines,
              ElementsAre("debug: Starte die formale Pruefung",
                          MatchesRegex("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x[0-9a-f]+"),
                          MatchesRegex("trace: Aktuelles Element des FeldWerteIterators @0x.* liefert <0x.*>."),
                          HasSubstr("debug:  Formatpruefung fuer Feld /[]/"), HasSubstr(" wird weitergeschaltet."),
                          HasSubstr("trace: Die formale Prüfung benötigt : "), "info: Starte alleRegeln",
                          HasSubstr("trace: Die Validierung der neuen Schnittstelle benötigt : ")));

  logger.debugEnabled = logger.infoEnabled = logger.traceEnabled = false;
  pruefeAlles();
  EXPECT_THAT(logger.lines, ElementsAre("info: Starte alleRegeln"));

  const DatenImpl leer;
  EXPECT_THROW(FeldWerteIteratorWrapper(&logger, leer.getIterator()).getIdentifier(), std::runtime_error);
  EXPECT_THAT(logger.lines.back(), MatchesRegex("error: Es wird versucht .* aber dieser iterator ist nicht gueltig."));
}

TEST_F(Modus, DecidesWhetherRulesRun) {
  nimmVariante();
  const Wert testnummer = {"IdNr", {1, 1}, "02476291358"};
  setze({testnummer});
  modus.setPruefungsart(GesamtPruefungMitAbbruchBeiFormalenFehlern);
  inRegel([](auto& c) { EXPECT_EQ(c.istAngegeben({}, "IdNr@-2@1@1"), Wahr); });
  EXPECT_THAT(ids(), ElementsAre("testIDNummer"));
  EXPECT_THAT(aufrufe, ElementsAre("init", "checkAll"));

  setze({testnummer, {"Name", {1, 1}, ""}});
  EXPECT_FALSE(pruefeAlles());
  EXPECT_THAT(logger.lines, Contains("info: Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"));

  modus.setPruefungsart(GesamtPruefung);
  EXPECT_TRUE(pruefeAlles());

  modus.setPruefungsart(NurFormalOhnePflichtFeldPruefung);
  EXPECT_FALSE(pruefeTeil({{"Name", {1, 1}, -2}}));
  EXPECT_THAT(ids(), ElementsAre("feldLeer"));
  EXPECT_THAT(logger.lines, Contains("info: Ende der Plausibilitaetspruefung, da nur formale Pruefung."));
}

TEST_F(Modus, ForHintsKeepsFaultsFromSinkAndRules) {
  modus.setRegelart(RegelartHinweis);
  modus.setPruefungsart(GesamtPruefungMitAbbruchBeiFormalenFehlern);
  setze({{"Name", {1, 1}, ""}, {"Anzahl", {1, 1}, "x"}, {"/A/X", {1, 1}, "a"}});
  inRegel([](auto& c) {
    EXPECT_EQ(c.wertStatus(IdentifierImpl("Name", {1, 1}, -2)), WertStatus::NichtAuswertbar);
    EXPECT_EQ(c.wertStatus(IdentifierImpl("Anzahl", {1, 1}, -2)), WertStatus::NichtAuswertbar);
  });
  EXPECT_EQ(ids(), Texte{});
  EXPECT_THAT(logger.lines, Not(Contains(HasSubstr("hat formalen Fehler"))));
}

TEST_F(Teilpruefung, ChecksEveryPlaceButOnlyTheRequestedTexts) {
  setze({{"Name", {1, 1}, ""}, {"Anzahl", {2, 1}, "1"}, {"Notiz", {1, 1}, ""}, {"Notiz", {1, 2}, " a"}});
  pruefeTeil({{"/Bericht/Notiz", {1, 2}, -2}, {"Notiz", {1, 3}, -2}, {"Fremd", {1, 1}, -2}, {"Fremd", {1, 2}, -2}});
  EXPECT_THAT(ids(), ElementsAre("zuGrosseLfdNummer", "fuehrendesBlank", "feldUnbekannt"));
  EXPECT_THAT(aufrufe, ElementsAre("check"));
  EXPECT_EQ(relevanteFelder, (RelevanteFelder{{"Notiz", {"Notiz", {1, 0}, -2}}}));
  EXPECT_THAT(logger.lines, Contains("info: Ende der formalen Überprüfung für relevante Felder - 3 Fehler gefunden."));
}

TEST_F(Teilpruefung, ShowsRulesOnlyWhatWasRequested) {
  setze({{"Name", {1, 1}, "a"}, {"Betrag", {1, 1, 1}, "1,00"}, {"Betrag", {1, 2, 1}, "2,00"}});
  inTeilregel({{"Betrag", {1, 1, 1}, -2}, {"Summe", {1, 1}, -2}}, [](auto& c) {
    EXPECT_EQ(c.istLeer({}, "Summe@-2@1@1"), WahrSolangeOffen);
    EXPECT_EQ(c.istLeer({}, "Anzahl@-2@1@1"), Falsch);
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@1@1")), "1");
    // The data do not bound a level of which only some instances are known.
    EXPECT_EQ(kurz(c.getSumme({}, "Betrag@-2@1@1-5@1")), "?");
    EXPECT_EQ(kurz(c.getAnzahlWerte({}, "Name@-2@1@1")), "?");
    EXPECT_EQ(kurz(c.getAnzahlAngegeben({}, "B@-2@1,Betrag@-2@1@1@1;B@-2@1,Name@-2@1@1")), "?");
    EXPECT_EQ(kurz(c.getAnzahlInstanzen("Bericht", -2)), "?");
    EXPECT_EQ(kurz(c.getAnzahlUntersachbereiche()), "?");
    EXPECT_EQ(c.istContainerNichtVorhanden({}, "Anlage", 0, 0, ""), Falsch);
  });
  inTeilregel({{"Betrag", {1, 0, 1}, -2}}, [](auto& c) {
    EXPECT_EQ(kurz(c.getSumme({}, "Betrag@-2@1@1-5@1")), "3+-");
    EXPECT_EQ(kurz(c.getAnzahlWerte({}, "Betrag@-2@1@1-5@1")), "2+");
  });
}

TEST_F(Teilpruefung, SumsOverSubAreasOnlyWhenAllAreRequested) {
  nimmVariante();
  setze({{"Wert", {1, 1, 1}, "1,00", 5}, {"Wert", {1, 1, 1}, "2,00", 7}});
  inTeilregel({{"Wert", {1, 1, 1}, 0}}, [](auto& c) {
    EXPECT_EQ(kurz(c.getSumme({}, "Wert@1-9@1@1@1")), "3+-");
    EXPECT_EQ(kurz(c.getAnzahlWerte({}, "Wert@1-9@1@1@1")), "2+");
  });
  inTeilregel({{"Wert", {1, 1, 1}, 7}}, [](auto& c) {
    EXPECT_EQ(kurz(c.getZahl({}, "Wert@1@1@1@1")), "2");
    EXPECT_EQ(kurz(c.getSumme({}, "Wert@1-9@1@1@1")), "?");
    EXPECT_EQ(kurz(c.getAnzahlWerte({}, "Wert@1-9@1@1@1")), "?");
  });
  EXPECT_EQ(relevanteFelder.at("Wert").getUntersachbereich(), 1);
}

TEST_F(Lauf, AsksTheDataKindByPathOrName) {
  EXPECT_EQ(getAnzahlIndexebenen(*meta(), "/Bericht/Posten/Teil/Menge"), 4U);
  EXPECT_EQ(getMaxInstanzen(*meta(), "Menge", 1), 5);
  EXPECT_EQ(getUsbPositionFuerPfad(*meta(), "/Anlage/Titel"), 4);
  EXPECT_THROW(istNutzdatenFeld(*meta(), "Fremd"), std::invalid_argument);
}

}  // namespace
}  // namespace queltorules_30_0
