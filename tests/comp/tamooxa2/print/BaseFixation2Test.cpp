/*
 * Exercises the step that fills the export variables, mainly through evaluate and partly by
 * calling single export methods. Lauf is print run and fixation in one object: a test sets up
 * request, configuration, global variables and fields, calls fixiere and then reads exportiert,
 * global and the log. Most findings go to exportiert, while the signature verdict and the
 * operating mode go to the global variables, where a second run finds them again. The hooks for
 * client and server mode leave a letter each, which makes their calls countable.
 */
#include <optional>
#include <string>
#include <typeinfo>

#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "host/api/print/DataItemDataField.h"
#include "host/api/print/PrintVariablen.h"
#include "tests/support/Drucklauf.h"

namespace tamo::print2::businesslogic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Notes which hook ran.
struct Lauf : test::Drucklauf, BaseFixation2 {
  using Drucklauf::Drucklauf;

  void setupClientMode(Variablen* /*global*/) override { hooks += "C"; }
  void setupServerMode(Variablen* /*global*/) override { hooks += "S"; }
  void fixiere() { evaluate(&state, {}, &konfiguration, &exportiert); }
  std::optional<std::string> operator[](const char* name) const { return exportiert.getStringVariable(name); }

  std::string hooks;
};

TEST(BaseFixation2, ExportsTheCircumstancesOfTheRequest) {
  host::Auftrag auftrag;
  auftrag.ersteSeiteDruck = auftrag.signiert = true;
  auftrag.testmerker = "700000004";
  auftrag.hashcode = "AB12";
  auftrag.uebermittlungszeitpunkt = "20170115093005";
  auftrag.fusstext = "Kanzlei";
  Lauf lauf(auftrag);
  lauf.global->setIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE, 1);
  // The program version is built from these three: the first part of "1, 2", the plugin name
  // without "plugin_", and "27, 4, 4, 0" as 27.4.4, giving "1/torvak_2017 27.4.4".
  lauf.global->setStringVariable("tamo.print.tamoPrintVersion", "1, 2");
  lauf.global->setStringVariable("tamo.print.PluginName", "plugin_torvak_2017");
  lauf.global->setStringVariable("tamo.print.PluginVersion", "27, 4, 4, 0");
  // Listed fields are exported under the prefix plus their id. /Fehlt and /B do not exist and are
  // left out without an error, although just /B is listed as optional; D exists but is not listed.
  lauf.konfiguration = SimplyTypedMap({{"feldvariablen.feldids", "/A,/Fehlt"},
                                       {"feldvariablen.feldids.optional", "/B,/C"},
                                       {"prefix.feldvariablen", "f."}});
  lauf.setze("/", {{"A", "1"}, {"C", "3"}, {"D", "4"}});
  lauf.fixiere();

  EXPECT_EQ(lauf.exportiert.getEntries(),
            (EntryMap{{"datensatz.testmerker", "700000004"},
                      {"export.steuerfall.istTestfall", "ja"},
                      {"export.meta.fusstext", "Kanzlei"},
                      {"export.meta.programmversion", "gedruckt mit TaMo-Print 1/torvak_2017 27.4.4"},
                      {"export.hashcode", "AB12"},
                      {"export.meta.datenuebermittlung.datum", "15.01.2017"},
                      {"export.meta.datenuebermittlung.zeit", "09:30:05"},
                      {"f./A", "1"},
                      {"f./C", "3"},
                      {"export.druckmodus", "PREVIEW"},
                      {"export.druckmodus.hinweis", "*** Entwurf ***"},
                      {"export.ist_erste_seite_druck", "1"},
                      {"export.meta.copyright", ""}}));
  EXPECT_EQ(lauf.global->getStringVariable("export.steuerfall.istSigniert"), "ja");
  EXPECT_THAT(lauf.protokoll.fehler(), IsEmpty());
  EXPECT_EQ(lauf.protokoll.nimm(iface::Trace).back(),
            "}} Ausstieg >>tamo::print2::businesslogic::BaseFixation2::evaluate<<");
}

TEST(BaseFixation2, LeavesOutWhatTheRequestDoesNotSay) {
  // A blank time counts as none: neither date nor time of transmission is exported.
  for (const char* zeitpunkt : {"", " "}) {
    host::Auftrag auftrag;
    auftrag.uebermittlungszeitpunkt = zeitpunkt;
    Lauf lauf(auftrag);
    lauf.fixiere();
    EXPECT_EQ(lauf.exportiert.getEntries(), (EntryMap{{"datensatz.testmerker", ""},
                                                      {"export.steuerfall.istTestfall", "nein"},
                                                      {"export.meta.programmversion", "gedruckt mit TaMo-Print / "},
                                                      {"export.druckmodus", "UNKNOWN"},
                                                      {"export.druckmodus.hinweis", "Unbekannter Druckmodus"},
                                                      {"export.ist_erste_seite_druck", "0"},
                                                      {"export.meta.copyright", ""}}));
    EXPECT_EQ(lauf.global->getStringVariable("export.steuerfall.istSigniert"), "nein");
    EXPECT_THAT(lauf.protokoll.fehler(), ElementsAre("Unbekannter Druckmodus"));
  }
}

TEST(BaseFixation2, AnIncompleteTransmissionTimeIsPrintedAsFarAsItGoes) {
  host::Auftrag auftrag;
  // The first eight characters give the date; the rest, "T09", yields no hour, and the time falls
  // back to zeros.
  auftrag.uebermittlungszeitpunkt = "20170115T09";
  Lauf lauf(auftrag);
  lauf.fixiere();
  EXPECT_EQ(lauf["export.meta.datenuebermittlung.datum"], "15.01.2017");
  EXPECT_EQ(lauf["export.meta.datenuebermittlung.zeit"], "00:00:00");
}

TEST(BaseFixation2, OverridingTheSignatureRuleDoesNotChangeTheExportedVerdict) {
  struct ImmerSigniert : Lauf {
    // evaluate must not take the exported value from this override, so a derived class that
    // changes the rule leaves export.steuerfall.istSigniert as it was.
    bool istSteuerfallSigniert(IPrintDaten* /*daten*/) override { return true; }
  } lauf;
  lauf.fixiere();
  EXPECT_EQ(lauf.global->getStringVariable("export.steuerfall.istSigniert"), "nein");
}

TEST(BaseFixation2, AbortsBeforeAnyExportWithoutServiceBlockOrScope) {
  Lauf lauf;
  const auto bricht = [](const char* anfang) { return testing::ThrowsMessage<PrintException>(StartsWith(anfang)); };
  const auto fixiere = [&] { lauf.fixiere(); };
  // The three aborts are provoked one after the other: this state has neither services nor global
  // variables, then comes a service around a null block, then the real service with the global
  // variables still missing. The messages thereby also fix the order of the checks.
  lauf.state = FormatState(nullptr);
  EXPECT_THAT(fixiere, bricht("DataSetService nicht vorhanden - BaseFixation"));
  lauf.state.setService(DataSetServiceTaMoDataImplName, new DataSetServiceTaMoDataImpl(nullptr));
  EXPECT_THAT(fixiere, bricht("Keine Steuerfalldaten vorhanden."));
  lauf.state.setService(DataSetServiceTaMoDataImplName, lauf.service);
  EXPECT_THAT(fixiere, bricht("Keine globalen Variablen gefunden"));
  EXPECT_THAT([&] { lauf.istSteuerfallSigniert(nullptr); }, bricht("Kein Steuerfall übergeben! - Abbruch."));
  EXPECT_THAT(lauf.exportiert.getEntries(), IsEmpty());
}

TEST(BaseFixation2, TheFirstFixationDecidesOperatingModeAndSignature) {
  const struct {
    const char* angabe;
    const char* modus;
    const char* hooks;
  } faelle[] = {{"1", "server", "S"},
                {"2", "client", "C"},
                {nullptr, "client", "C"},
                {"3", "unbekannt", ""},
                {"x", "unbekannt", ""}};
  for (const auto& [angabe, modus, hooks] : faelle) {
    Lauf lauf;
    if (angabe) lauf.global->setStringVariable("tamo.betriebsmodus", angabe);
    // The request is not signed, so "ja" survives only if evaluate respects a verdict that is
    // already there.
    lauf.global->setStringVariable("export.steuerfall.istSigniert", "ja");
    lauf.fixiere();
    // The second run meets a different mode and must ignore it. If it decided again, a client case
    // would end with hooks "CS" instead of "C".
    lauf.global->setStringVariable("tamo.betriebsmodus", "1");
    lauf.fixiere();
    EXPECT_EQ(lauf.global->getStringVariable("export.tamoprint.betriebsmodus"), modus);
    EXPECT_EQ(lauf.global->getStringVariable("export.steuerfall.istSigniert"), "ja");
    EXPECT_EQ(lauf.hooks, hooks);
    // A missing mode is warned about once over both runs; an unknown one such as "3" causes no
    // warning.
    EXPECT_EQ(lauf.protokoll.nimm(iface::Warn).size(), angabe ? 0U : 1U);
  }
}

TEST(BaseFixation2, PrintModes) {
  const struct {
    int nummer;
    const char* name;
    const char* hinweis;
  } faelle[] = {{2, "LIVE", " "}, {3, "DEBUG", "*** Debugversion ***"}, {-1, "UNGUELTIG", "Ungueltiger Druckmodus"}};
  Lauf lauf;
  for (const auto& [nummer, name, hinweis] : faelle) {
    lauf.exportDruckmodus(nummer, &lauf.exportiert);
    EXPECT_EQ(lauf["export.druckmodus"], name);
    EXPECT_EQ(lauf["export.druckmodus.hinweis"], hinweis);
  }
  // Modes 2 and 3 must log nothing, so the one error belongs to -1.
  EXPECT_THAT(lauf.protokoll.fehler(), ElementsAre("Ungueltiger Druckmodus"));
}

TEST(BaseFixation2, OnlyOneOrNineZerosMarkARealCase) {
  // The mark is compared as text, not as a number: "00" is a test case although "0" is none. An
  // empty mark counts as a real case too, as LeavesOutWhatTheRequestDoesNotSay shows.
  for (const auto& [testmerker, testfall] : EntryMap{{"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {" ", "ja"}}) {
    host::Auftrag auftrag;
    auftrag.testmerker = testmerker;
    Lauf lauf(auftrag);
    lauf.fixiere();
    EXPECT_EQ(lauf["export.steuerfall.istTestfall"], testfall) << testmerker;
  }
}

TEST(BaseFixation2, DebugFieldsSetVariablesInDebugModeUpToTheFirstGap) {
  Lauf lauf;
  // Adds a field named "D." plus the number, with the number as its value and an item whose
  // property holds the name of the variable to set: debugfeld("1", "D") leads to v1 = 1.
  const auto debugfeld = [&](const std::string& nummer, const char* eigenschaft) {
    lauf.service->addFeld(new DataItemDataField({.kennung = "D." + nummer, .wert = nummer},
                                                new AbstractDataItem("Item", {{eigenschaft, "v" + nummer}})));
  };
  debugfeld("1", "D");
  // Field 2 has no item and field 3 lacks the property D. Each costs one error and is skipped, and
  // the search goes on to 4.
  lauf.setze("D.", {{"2", "ohne Item"}});
  debugfeld("3", "Andere");
  debugfeld("4", "D");
  // There is no field 5, so the search ends there and 6 is not read.
  debugfeld("6", "D");

  // No print mode is set yet, so the call must do nothing although the fields are there.
  lauf.exportDebugVariables(&lauf.state, &lauf.exportiert, "D");
  EXPECT_THAT(lauf.exportiert.getEntries(), IsEmpty());
  lauf.global->setIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE, 3);
  lauf.exportDebugVariables(&lauf.state, &lauf.exportiert, "D");
  EXPECT_EQ(lauf.exportiert.getEntries(), (EntryMap{{"v1", "1"}, {"v4", "4"}}));
  EXPECT_THAT(lauf.protokoll.fehler(), ElementsAre(StartsWith("Fehler: aufruf mit DataField"),
                                                   StartsWith("Bei Feld mit ID >Item< ist die Eigenschaft >D<")));
}

TEST(BaseFixation2, NamesThePeriod) {
  Lauf lauf;
  const auto name = [&](const std::string& zeitraum) {
    lauf.exportiereAnmeldezeitraumMonatQuartalJahr(&lauf.exportiert, "z", "2017", zeitraum);
    return lauf["z"];
  };
  // Empty and 19 give the whole year, 01 to 12 a month and 41 to 44 a quarter. The numbers 00, 13
  // and 45 fit none of these: each leaves just a blank and the year and logs an error, which makes
  // the three counted below. The ä is expected as the single byte E4, not as UTF-8.
  const EntryMap faelle = {{"", "Kalenderjahr 2017"},
                           {"19", "Kalenderjahr 2017"},
                           {"01", "Januar 2017"},
                           {"03", "M\xE4rz 2017"},
                           {"12", "Dezember 2017"},
                           {"41", "1. Kalendervierteljahr 2017"},
                           {"44", "4. Kalendervierteljahr 2017"},
                           {"00", " 2017"},
                           {"13", " 2017"},
                           {"45", " 2017"}};
  for (const auto& [zeitraum, text] : faelle) EXPECT_EQ(name(zeitraum), text);
  EXPECT_EQ(lauf.protokoll.fehler().size(), 3U);
  // Text that is no number throws instead of being logged.
  EXPECT_THROW(name("Q1"), std::bad_cast);
}

TEST(BaseFixation2, TheSignatureAreaIsSplitIntoSentencesForSomeDocuments) {
  const std::string b = "export.block103031.beschreibung";
  const auto bereich = [](bool nurBeschreibung, bool ersteVariante, const EntryMap& vorher) {
    SimplyTypedMap konfiguration(
        {{"1", "Eins z.B.hier. Zwei."}, {"2", "B. "}, {"3", "C. D"}, {"4", "E"}, {"5", "Linie"}});
    SimplyTypedMap exportiert(vorher);
    BaseFixation2().exportUnterschriftenbereich(nurBeschreibung, ersteVariante, "1", "2", "3", "4", "5", &konfiguration,
                                                &exportiert);
    EntryMap neu = exportiert.getEntries();
    // The document type was put in by the test itself; without it the map holds what the export
    // wrote.
    neu.erase("export.dokument.typ");
    return neu;
  };
  const EntryMap fzd = {{"export.dokument.typ", "FZD"}};
  EXPECT_EQ(bereich(true, true, {}), (EntryMap{{b, "Eins z.B.hier. Zwei."}}));
  // A sentence ends at a full stop followed by a blank, so "z.B.hier." stays whole. The main
  // variable becomes "-" and the two sentences go to .1 and .2.
  EXPECT_EQ(bereich(true, true, fzd), (EntryMap{{b, "-"}, {b + ".1", "Eins z.B.hier."}, {b + ".2", "Zwei."}}));
  EXPECT_EQ(bereich(true, false, {{"export.dokument.typ", "KEeU"}}),
            (EntryMap{{b, "-"}, {b + ".1", "B."}, {b + ".2", ""}}));
  // With the signature line there is no splitting, even for FZD: "C. D" stays in one piece.
  EXPECT_EQ(bereich(false, true, fzd), (EntryMap{{b, "C. D"}, {"export.block1030.unterschriftlinie", "Linie"}}));
  EXPECT_EQ(bereich(false, false, {}).at(b), "E");
}

TEST(BaseFixation2, JoinsTheNamesOfTaxPayers) {
  const struct {
    EntryMap werte;
    // nullopt means that the variable is not written; a second person without a first gives no
    // name.
    std::optional<std::string> namen;
  } faelle[] = {{{{"N1", "Roth"}, {"V1", "Eva"}, {"N2", "Weiß"}, {"V2", "Max"}}, "Roth Eva und Weiß Max"},
                {{{"V1", "Eva"}, {"V2", "Max"}}, "Eva und Max"},
                {{{"N1", "Roth"}}, "Roth"},
                {{{"N2", "Weiß"}}, std::nullopt}};
  for (const auto& [werte, namen] : faelle) {
    Lauf lauf;
    lauf.setze("", werte);
    lauf.exportNamenSteuerpflichtige(lauf.service, &lauf.konfiguration, &lauf.exportiert);
    lauf.konfiguration = SimplyTypedMap({{"feldid.stpfl1.nachname", "N1"},
                                         {"feldid.stpfl1.vorname", "V1"},
                                         {"feldid.stpfl2.nachname", "N2"},
                                         {"feldid.stpfl2.vorname", "V2"}});
    lauf.exportNamenSteuerpflichtige(lauf.service, &lauf.konfiguration, &lauf.exportiert);
    // The calls before and after this line differ in this switch alone. In the row without a name
    // the three calls log one error in total, so the missing name is not reported twice.
    lauf.konfiguration.setStringVariable("stpfl.name.optional", "ja");
    lauf.exportNamenSteuerpflichtige(lauf.service, &lauf.konfiguration, &lauf.exportiert);
    EXPECT_EQ(lauf["export.steuernamen"], namen);
    EXPECT_EQ(lauf.protokoll.fehler().size(), namen ? 0U : 1U);
  }
}

TEST(BaseFixation2, ARecipientWithoutANameIsShownByNumber) {
  const struct {
    const char* art;
    const char* nummer;
    const char* name;
  } faelle[] = {{"F", "9198", "München Abt. II"}, {"F", "9199", "9199"}, {"L", "9198", "9198"}};
  Lauf lauf;
  for (const auto& [art, nummer, name] : faelle) {
    // The kind counts as well as the number: 9198 is resolved for F but stays a number for L.
    lauf.block.setEmpfaengerId(art);
    lauf.block.setEmpfaenger(nummer);
    lauf.exportFinanzamtname(&lauf.daten, &lauf.exportiert);
    EXPECT_EQ(lauf["export.meta.finanzamtname"], name);
  }
  EXPECT_THAT(lauf.protokoll.fehler(),
              ElementsAre("Kann Namen fuer Finanzamt mit Nr=9199 nicht ermitteln - vermerke Nummer", testing::_));
}

}  // namespace
}  // namespace tamo::print2::businesslogic
