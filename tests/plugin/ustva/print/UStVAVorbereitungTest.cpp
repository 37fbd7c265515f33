#include <string>

#include "host/api/print/PrintVariablen.h"
#include "plugin/ustva/UStVAVorbereitung.h"
#include "tests/support/Drucklauf.h"

namespace tamo::ustva {
namespace {

using print2::EntryMap;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct Vorbereitung : test::Drucklauf {
  explicit Vorbereitung(const host::Auftrag& auftrag = {}) : Drucklauf(auftrag) {
    global->setIntVariable(print2::TAMOPRINT2_CONTEXT_PRINT_MODE, print2::PRINT_MODE_LIVE);
    block.setEmpfaengerId("F");
    block.setEmpfaenger("9198");
    konfiguration = print2::SimplyTypedMap({{"prefix.steuernummer", "Steuernummer "},
                                            {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
                                            {"absender.datenlieferant.ueberschrift", "Von:"},
                                            {"absender.unternehmer.ueberschrift", "Für:"},
                                            {"absender.berater.ueberschrift", "Rückfragen:"}});
  }

  void steuerfall(const std::string& element, const EntryMap& werte) {
    setze("/Anmeldungssteuern/Steuerfall/" + element + "/", werte);
  }

  const EntryMap& fixiere() {
    UStVAVorbereitung().evaluate(&state, {}, &konfiguration, &exportiert);
    return exportiert.getEntries();
  }
};

TEST(UStVAVorbereitung, ExportsTheFirstPageOfAnAdvanceReturn) {
  host::Auftrag auftrag;
  auftrag.vorschau = true;
  auftrag.dateinamensteil = "_UStVA_";
  Vorbereitung lauf(auftrag);
  lauf.setze("/Anmeldungssteuern/DatenLieferant/", {{"Name", "Büro"},
                                                    {"Strasse", "Weg 1"},
                                                    {"PLZ", "80331"},
                                                    {"Ort", "München"},
                                                    {"Telefon", "1"},
                                                    {"Email", "b@x.de"}});
  lauf.steuerfall("Unternehmer", {{"Bezeichnung", "Dr."},
                                  {"Vorname", "Eva"},
                                  {"Name", "Roth"},
                                  {"Str", "Gasse"},
                                  {"Hausnummer", "2"},
                                  {"HNrZusatz", "b"},
                                  {"AuslandsPLZ", "1010"},
                                  {"Ort", "Wien"},
                                  {"Land", "AT"},
                                  {"Telefon", "2"},
                                  {"Email", "e@x.at"}});
  lauf.steuerfall("Berater", {{"Name", "Weiß"}, {"Postfach", "3"}, {"PostfachPLZ", "89001"}, {"PostfachOrt", "Ulm"}});
  lauf.steuerfall("Mandant", {{"Name", "Schwarz"}});
  lauf.steuerfall("Umsatzsteuervoranmeldung",
                  {{"Jahr", "2017"}, {"Zeitraum", "42"}, {"Steuernummer", "9198011310010"}});
  lauf.steuerfall("Dauerfristverlaengerung", {{"Jahr", "2018"}});

  EXPECT_THAT(lauf.fixiere(),
              IsSupersetOf(EntryMap{{"export.meta.unterfallart", "58"},
                                    {"export.steuerfall.anmeldetyp", "58"},
                                    {"export.anmeldungszeitraum", "2. Kalendervierteljahr 2017"},
                                    {"export.steuernummer", "Steuernummer 198/113/10010"},
                                    {"export.meta.finanzamtname", "München Abt. II"},
                                    {"export.steuernamen", "Schwarz"},
                                    {"export.druckmodus", "LIVE"},
                                    {"tamoprint.output.filename", "2017_UStVA_9198011310010_Preview.pdf"},
                                    {"export.absender.1.ueberschrift", "Von:"},
                                    {"export.absender.1.name", "Büro"},
                                    {"export.absender.1.strasseMitHausNr", "Weg 1"},
                                    {"export.absender.1.plzort", "80331 München"},
                                    {"export.absender.1.telefonnr", "1"},
                                    {"export.absender.1.email", "b@x.de"},
                                    {"export.absender.2.ueberschrift", "Für:"},
                                    {"export.absender.2.name", "Dr. Eva Roth"},
                                    {"export.absender.2.strasseMitHausNr", "Gasse 2 b"},
                                    {"export.absender.2.plzort", "1010 Wien AT"},
                                    {"export.absender.2.telefonnr", "2"},
                                    {"export.absender.2.email", "e@x.at"},
                                    {"export.absender.3.ueberschrift", "Rückfragen:"},
                                    {"export.absender.3.strasseMitHausNr", "Postfach 3"},
                                    {"export.absender.3.plzort", "89001 Ulm"}}));
  EXPECT_THAT(lauf.protokoll.fehler(), IsEmpty());
}

TEST(UStVAVorbereitung, BothSisterFilingsAreForTheYearAndShareACode) {
  for (const char* element : {"Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}) {
    Vorbereitung lauf;
    lauf.steuerfall(element, {{"Jahr", "2017"}, {"Steuernummer", "9198011310010"}});
    EXPECT_THAT(lauf.fixiere(), IsSupersetOf(EntryMap{{"export.meta.unterfallart", "57"},
                                                      {"export.steuerfall.anmeldetyp", "57"},
                                                      {"export.anmeldungszeitraum", "Kalenderjahr 2017"},
                                                      {"tamoprint.output.filename", "20179198011310010.pdf"}}));
  }
}

TEST(UStVAVorbereitung, TheAdviserMovesUpWhenThereIsNoTrader) {
  Vorbereitung lauf;
  lauf.steuerfall("Unternehmer", {{"Bezeichnung", "Roth GmbH"}});
  lauf.steuerfall("Berater", {{"Name", "Weiß"}, {"PLZ", "89073"}, {"GKPLZ", "89070"}});
  const EntryMap& variablen = lauf.fixiere();
  EXPECT_THAT(variablen, IsSupersetOf(EntryMap{{"export.absender.2.ueberschrift", "Rückfragen:"},
                                               {"export.absender.2.name", "Weiß"},
                                               {"export.absender.2.plzort", "89073"}}));
  EXPECT_FALSE(variablen.contains("export.absender.3.name"));
}

TEST(UStVAVorbereitung, CarriesOnWithoutAFiling) {
  Vorbereitung lauf;
  lauf.steuerfall("Mandant", {{"Name", "Schwarz"}});
  const EntryMap& variablen = lauf.fixiere();
  EXPECT_EQ(variablen.at("export.meta.unterfallart"), "");
  EXPECT_FALSE(variablen.contains("export.steuernummer"));
  EXPECT_THAT(lauf.protokoll.fehler(),
              ElementsAre("Weder UStVA, UStDfV noch UStSV",
                          "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST(UStVAVorbereitung, ExportsNothingWithoutABlock) {
  Vorbereitung lauf;
  lauf.state = print2::FormatState(lauf.global);
  EXPECT_THAT(lauf.fixiere(), IsEmpty());
  lauf.state.setService(print2::DataSetServiceTaMoDataImplName, new print2::DataSetServiceTaMoDataImpl(nullptr));
  EXPECT_THAT(lauf.fixiere(), IsEmpty());
  EXPECT_THAT(lauf.protokoll.fehler(), ElementsAre("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
}

}  // namespace
}  // namespace tamo::ustva
