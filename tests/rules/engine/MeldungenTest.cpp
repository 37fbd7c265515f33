/*
 * Tests what leaves the engine as text: expanded messages, reported errors, failures of
 * application conditions and the logged record of a call. The first group runs a lambda inside a
 * rule, lets the controller expand or report, and then reads the sink and the log of the fixture.
 * Exceptions raised in a rule are expected to pass out through pruefeAlles. The Testfall tests
 * need no rule run; they build a TestfallProtokoll directly around data and a result wrapper and
 * read the line it logs.
 */
#include <stdexcept>
#include <utility>

#include "rules/engine/QueltoRulesException.h"
#include "rules/results/TestfallProtokoll.h"
#include "tests/rules/engine/Lauf.h"

namespace queltorules_30_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

using Meldungen = Lauf;
using Testfall = Lauf;

// Stands in for a condition supplied by the application. It writes down what it was asked, with
// "?" before requested fields and "!" before faulty ones, and answers with a function that the
// test can exchange.
struct Bedingung : IApplikationsBed {
  bool evaluate(IDaten* /*daten*/, const IIdentifier& feld, const IdentifierMenge& angefragt,
                const std::vector<const IIdentifier*>& fehlerhaft, ILogger* /*logger*/) override {
    // The assignment starts the list afresh, so only the latest question is kept. It is complete
    // before antwort runs, even if that throws.
    gesehen = {feld.getName()};
    for (const IIdentifier* eintrag : angefragt) gesehen.push_back("?" + eintrag->getName());
    for (const IIdentifier* eintrag : fehlerhaft) gesehen.push_back("!" + eintrag->getName());
    return antwort();
  }

  std::function<bool()> antwort = [] { return true; };
  Texte gesehen;
};

TEST_F(Meldungen, ExpandPlaceholders) {
  // The value of Notiz looks like a placeholder itself. It has to appear unchanged in the result,
  // which shows that inserted values are not expanded again.
  setze({{"Kennung", {1, 2, 1}, "A"}, {"Farbe", {1, 1}, "r"}, {"Notiz", {1, 3}, "$#0$"}});
  const std::string pfad = daten.getXPath(IdentifierImpl("/Bericht/Posten/Betrag", {1, 2, 1}, -2));
  // The field has the indices {1, 3}. With an offset the position counts from 1, so $#2+1$ is 3 +
  // 1 = 4, while 3 - 5 comes out as 0. Without an offset it counts from 0: $#1 is 3 and $#0 is 1.
  // An "e" takes over the field's own index. Missing values read 0,00 for Summe and nothing for
  // Name or the unknown Fremd, and a key without a match gives "?".
  const std::pair<const char*, std::string> faelle[] = {
      {"a $$ b", "a $ b"},
      {"$#2+1$ $#2-5$ $ #1 $ $#0", "4 0 3 1"},
      {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Lebenspartner(in) A"},
      {"$#Notiz@e@e@e$ $#Kennung@-2@1@-4#\"A\"$ $#Kennung@-2@1@-4#\"B\"$", "3 2 ?"},
      {"$Notiz@e@e@e.Wert$|$Summe@-2@1@1.Wert$|$Name@-2@1@1.Wert$|$Fremd@-2@1@1.Wert$", "$#0$|0,00||"},
      {"$Farbe@-2@1@1->Ton$", "warm"},
      {"in '$Betrag@-2@1@-4@1#\"A\"$'", "in '$" + pfad + "$'"}};
  inRegel([&](auto& c) {
    const IdentifierImpl feld("Notiz", {1, 3}, -2);
    for (const auto& [meldung, text] : faelle) EXPECT_EQ(c.ersetzePlatzhalter(feld, meldung), text);
    // The first index selects the wording: form 1 above gives person A, form 2 person B.
    EXPECT_EQ(c.ersetzePlatzhalter({"Titel", {2, 1}, 1}, "$#LfdNr.AnlageNBez$"), "Ehefrau/Lebenspartner(in) B");
    // Position 2 is past the two indices of Notiz, and -1 lies before them. The last address asks
    // for a third index of its own, which Notiz does not have.
    for (const char* meldung : {"$#2$", "$#-1$", "$Betrag@e@e@e@e$"}) {
      EXPECT_THROW(c.ersetzePlatzhalter(feld, meldung), std::out_of_range) << meldung;
    }
  });
}

TEST_F(Meldungen, QuoteValuesAsTheUserWritesThem) {
  DarstellungsInformation darstellung;
  // The separator applies to reading and writing alike: "12.50" is accepted as input, and the
  // missing Summe is shown as 0.00.
  darstellung.setWert("DezimalTrenner", ".");
  modus.setDarstellungsInformation(darstellung);
  setze({{"Betrag", {1, 1, 1}, "12.50"}});
  inRegel([](auto& c) {
    EXPECT_EQ(c.ersetzePlatzhalter({"Summe", {1, 1}, -2}, "$Betrag@-2@1@1@1.Wert$ statt $Summe@e@e@e.Wert$"),
              "12.50 statt 0.00");
  });
}

TEST_F(Meldungen, CarryTheRuleAndTheFieldsItRefersTo) {
  setze({{"Kennung", {1, 2, 1}, "A"}, {"Name", {1, 1}, "B"}});
  inRegel([&](auto& c) {
    c.setAktuelleRegel("/Bericht/SummeStimmt", 0, false);
    // The list starts with the sub-area, followed by the indices. $#1$ therefore means the 4 and
    // not the 1 before it.
    c.regelFeuert("Betrag", {-2, 1, 4, 1}, "100", "Posten $#1$");
    // This has to be checked inside the rule, because the next error overwrites the recorded sets.
    EXPECT_THAT(ergebnis.beteiligt, ElementsAre(IdentifierImpl("/Bericht/Posten/Betrag", {1, 4, 1}, -2),
                                                IdentifierImpl("/Bericht/Summe", {1, 1}, -2)));
    c.setAktuelleRegel("/Bericht/Schluessel", 0, false);
    c.meldeAuswertungsfehler({"Name", {1, 1}, -2}, "200", std::runtime_error("kaputt"));
  });
  // The -5 stands where an index was sought by key and no instance was found. Such a field appears
  // among those involved and also in the separate set; the other Betrag was resolved to Posten 2,
  // whose Kennung is "A".
  const IdentifierImpl ohneInstanz("/Bericht/Posten/Betrag", {1, -5, 1}, -2);
  EXPECT_THAT(ergebnis.beteiligt, ElementsAre(ohneInstanz, IdentifierImpl("/Bericht/Posten/Betrag", {1, 2, 1}, -2)));
  EXPECT_THAT(ergebnis.nichtGefunden, ElementsAre(ohneInstanz));

  const auto eintraege = ergebnis.getEintraege();
  ASSERT_THAT(ids(), ElementsAre("100", "200"));
  EXPECT_EQ(eintraege[0].regel, "/Bericht/SummeStimmt");
  EXPECT_EQ(eintraege[0].feld, IdentifierImpl("/Bericht/Posten/Betrag", {1, 4, 1}, -2));
  EXPECT_EQ(eintraege[0].fehlerText, "Posten 4");
  EXPECT_EQ(eintraege[0].fehlerart, 1);
  // The message of the exception is appended to a fixed sentence, so it reaches the user.
  EXPECT_EQ(eintraege[1].fehlerText, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
  EXPECT_THAT(logger.lines, Contains("debug: Fuege Fehler ein").Times(2));
  EXPECT_THAT(logger.lines, Contains(HasSubstr("info: Regel '/Bericht/SummeStimmt' feuert für '/[]/")));
}

TEST_F(Meldungen, GetTheSubAreaOfTheDataOnRequest) {
  // Sub-area 4 of the data is number 1 inside the engine. The rule fires for 1 both times, and
  // only with the conversion switched on do the error and the path in its text name 4.
  setze({{"Nummer", {2, 1}, "9", 4}});
  inRegel([](auto& c) {
    for (const bool umrechnen : {false, true}) {
      c.setAktuelleRegel("WertBelegt", 1, umrechnen);
      c.regelFeuert("Wert", {1, 2, 7, 1}, "300", "$Titel@e@e@1$");
    }
  });
  const auto eintraege = ergebnis.getEintraege();
  ASSERT_EQ(eintraege.size(), 2U);
  EXPECT_EQ(eintraege[0].art, ErgebnisFacade::Hinweis);
  EXPECT_EQ(eintraege[0].feld.getUntersachbereich(), 1);
  EXPECT_EQ(eintraege[1].feld.getUntersachbereich(), 4);
  EXPECT_THAT(eintraege[1].fehlerText, testing::StartsWith("$/[4]/"));
}

TEST_F(Meldungen, AskTheApplication) {
  Bedingung bedingung;
  bedingungen["Testlauf"] = &bedingung;
  // "x" cannot be read as a number, which makes Anzahl a faulty field for the full check.
  setze({{"Anzahl", {1, 1}, "x"}});
  const auto frage = [](const char* name, Wahrheit erwartet) {
    // Captured by value, since the parameters of the outer lambda are gone when the rule runs.
    return [=](MainValidatorController& c) {
      c.setAktuelleRegel("R", 0, false);
      EXPECT_EQ(c.pruefeApplikationsbedingung(name, {"Name", {1, 1}, -2}), erwartet);
    };
  };
  inRegel(frage("Testlauf", Wahr));
  EXPECT_THAT(bedingung.gesehen, ElementsAre("/Bericht/Name", "!/Bericht/Anzahl"));
  bedingung.antwort = [] { return false; };
  // In the partial check only Ort is requested, so the faulty Anzahl is not passed on. Ort appears
  // under the name given by the caller, without a path.
  inTeilregel({{"Ort", {1, 1}, -2}}, frage("Testlauf", Falsch));
  EXPECT_THAT(bedingung.gesehen, ElementsAre("/Bericht/Name", "?Ort"));

  const auto scheitert = [&](const char* name, const std::string& meldung) {
    // The expected answer plays no part here, because the call throws before the comparison.
    EXPECT_THAT([&] { pruefeAlles(frage(name, Falsch)); }, ThrowsMessage<ValidatorException>(StrEq(meldung)));
  };
  scheitert("X",
            "Fehler für Applikation <probe> Datenart <Lagerbericht> VeranlagungsJahr <2016>: "
            "Applikationsbedingung 'X' für Regel 'R' fehlt");
  bedingung.antwort = []() -> bool { throw std::logic_error("weg"); };
  scheitert("Testlauf", "Applikationsbedingung 'Testlauf' in Regel 'R' wirft Exception: 'weg'.");
  // The return type must be spelled out: a lambda that only throws would return void and not fit
  // the function type. An exception that is not a std::exception has no text to quote, so the
  // message says only that it is unknown.
  bedingung.antwort = []() -> bool { throw 1; };
  scheitert("Testlauf", "Applikationsbedingung 'Testlauf' in Regel 'R' wirft unbekannte Exception");
  EXPECT_EQ(logger.lines.back(), "error: Applikationsbedingung 'Testlauf' in Regel 'R' wirft unbekannte Exception");
}

TEST_F(Meldungen, NameTheYearOnlyOfADataKindWithAPeriod) {
  Bedingung bedingung;
  bedingung.antwort = []() -> bool { throw std::logic_error("weg"); };
  bedingungen["Testlauf"] = &bedingung;
  for (const char* appVersion : {"3.1", ""}) {
    MetaDatenartDef kopf = testdatenart::kDatenart;
    // Without a period the year is left empty between the brackets and not printed as 0, whether
    // or not there is an application version.
    kopf.vz = 0;
    kopf.vzBasiert = false;
    kopf.appVersion = appVersion;
    nimmKopf(kopf);
    setze({{"Anzahl", {1, 1}, "x"}});
    for (const auto& [name, meldung] :
         {std::pair{"X",
                    "Fehler für Applikation <probe> Datenart <Lagerbericht> VeranlagungsJahr <>: "
                    "Applikationsbedingung 'X' für Regel 'R' fehlt"},
          std::pair{"Testlauf", "Applikationsbedingung 'Testlauf' in Regel 'R' wirft Exception: 'weg'."}}) {
      // The name is copied into a new capture, because a structured binding cannot be captured
      // directly before C++20.
      const auto frage = [name = name](MainValidatorController& c) {
        c.setAktuelleRegel("R", 0, false);
        c.pruefeApplikationsbedingung(name, {"Name", {1, 1}, -2});
      };
      EXPECT_THAT([&] { pruefeAlles(frage); }, ThrowsMessage<ValidatorException>(StrEq(meldung))) << appVersion;
    }
  }
}

TEST_F(Testfall, RecordsTheCall) {
  // The number of indices deliberately differs from the number of path parts. A surplus index gets
  // brackets of its own, as in B[2]/[3]. With one too few the last index stays with the last part,
  // as in B[]/C[2]. The values themselves do not appear in the record.
  setze({{"/A/B", {1, 2}, "geheim"}, {"/A/B", {1, 2, 3}, "geheim"}, {"/A/B/C", {1, 2}, "geheim", 4}});
  const IdentifierImpl feld("/A/B/C", {1, 2, 3}, -2);
  DarstellungsInformation darstellung;
  // This setting is meant for a single field, which the record cannot express. It is written
  // without the field name, and a warning says so.
  darstellung.setWert("WertWahr", "Geprueft", "j");
  darstellung.setWert("DezimalTrenner", ".");
  modus.setDarstellungsInformation(darstellung);
  modus.setRegelart(RegelartHinweis);
  modus.setAktuellesDatumFuerTest({2017, 3, 3});
  ErgebnisWrapper mitschrift(&ergebnis);
  {
    // The record is written when this object is destroyed. The inner scope therefore has to end
    // before the log is read, and errors added after construction are still included. The final
    // false yields the method name "check".
    const TestfallProtokoll protokoll(&daten, &mitschrift, {&feld}, {{"Testlauf", nullptr}}, modus, &logger, meta(),
                                      false);
    // The text contains characters with a meaning in XML, which must come out escaped. Error kind
    // 1 is written as WERT_FEHLER, the 0 below as AUSLASSUNGS_FEHLER.
    mitschrift.addFehler("R", "1", feld, "a < b & \"c\"", 1, {}, {}, {});
    mitschrift.addHinweis("S", "2", IdentifierImpl("Name", {1, 1}, -2), "h", 0, {}, {}, {});
  }
  EXPECT_THAT(
      logger.lines,
      ElementsAre(
          HasSubstr("warn: Die DarstellungsInformation 'WertWahr' wurde für das Feld 'Geprueft' definiert. Es wird"),
          "debug: Validierungsergebnis (probe_Lagerbericht_2016 1.2): "
          R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check"><Feld name="/[]/A[1]/B[2]/C[3]"/>)"
          R"(<ApplBed appl="Testlauf"/><DarstellungsInfo DezimalTrenner="." WertWahr="j" />)"
          R"(<Modus pruefungsart="gesamtPruefung" regelart="HINWEIS" aktuellesDatumFuerTest="03.03.2017"/>)"
          R"(<Daten><Feld name="/[]/A[1]/B[2]"/><Feld name="/[]/A[1]/B[2]/[3]"/><Feld name="/[4]/A[1]/B[]/C[2]"/>)"
          R"(</Daten><Ergebnis><Fehler name="/[]/A[1]/B[2]/C[3]" meldungsart="Fehler" id="1" regel="R")"
          R"( kategory="WERT_FEHLER" fehlerText="a &lt; b &amp; &quot;c&quot;"/><Fehler name="/[]/[1]/[1]")"
          R"( meldungsart="Hinweis" id="2" regel="S" kategory="AUSLASSUNGS_FEHLER" fehlerText="h"/></Ergebnis>)"
          "</Testfall>"));
}

TEST_F(Testfall, LeavesOutWhatDoesNotApplyAndNeverThrows) {
  const IdentifierImpl feld("/A/B", {1, 2}, -2);
  const ErgebnisWrapper mitschrift(&ergebnis);
  const auto schreibe = [&](const IDaten& werte) {
    // The object dies at the end of the lambda, so one call of schreibe produces at most one
    // record.
    const TestfallProtokoll protokoll(&werte, &mitschrift, {&feld}, {}, modus, &logger, meta(), true);
  };
  // No name belongs to the value 7, so the attribute stays empty. For checkAll the requested field
  // is left out, and empty conditions and settings produce no element.
  modus.setPruefungsart(7);
  schreibe(daten);
  EXPECT_THAT(logger.lines.back(), HasSubstr(R"(methodName="checkAll"><Modus pruefungsart="" regelart="ALLE")"));

  // Makes reading the data fail while the record is being built. The exception must not escape,
  // since one leaving a destructor ends the program by default; a substitute line is logged
  // instead, without the text "kaputt".
  struct Kaputt : DatenImpl {
    IDatenIterator* getIterator() const override { throw std::runtime_error("kaputt"); }
  };
  schreibe(Kaputt());
  EXPECT_EQ(logger.lines.back(),
            "debug: Validierungsergebnis (probe_Lagerbericht_2016 1.2): "
            "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
  logger.debugEnabled = false;
  schreibe(daten);
  // The two lines come from the calls before; with debug output off the third adds nothing.
  EXPECT_EQ(logger.lines.size(), 2U);
}

}  // namespace
}  // namespace queltorules_30_0
