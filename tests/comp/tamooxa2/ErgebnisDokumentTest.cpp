/*
 * Takes processing results to their XML form and back: a test fills the inherited ergebnis,
 * schreibe() turns it into text through writeResult, and readResult parses that text so that
 * records can be compared field by field. The settings of the fake host cap how many errors and
 * hints are written. The request given to schreibe() decides whether details of a success are
 * included and whether errors count against it.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/results/ErgebnisDokument.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

struct ErgebnisDokument : FrameTest {
  // The request lives only for this call, so a test can write the same ergebnis several times
  // under different requests.
  std::string schreibe(host::Auftrag auftrag = {}) {
    const host::Vorgangsdaten vorgangsdaten(std::move(auftrag));
    return writeResult(nullptr, &vorgangsdaten, ergebnis);
  }
};

TEST_F(ErgebnisDokument, ListsErrorsThenHintsAndLeavesOutEmptyParts) {
  // Added before the error, yet written after it. Only the eighth of the nine fields is filled, so
  // the element has a single child.
  ergebnis.addHinweis({"", "", "", "", "", "", "", "7", ""});
  // The empty ticket comes out as "-", while the empty fields of the hint are left out.
  ergebnis.addFehlerMeldung("", 80, "a < ö");
  EXPECT_EQ(schreibe(),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
            "<TamoBearbeiteVorgang xmlns=\"http://example.org/TamoXML/1.0/TamoBearbeiteVorgang\">\r\n"
            "\t<FehlerRegelpruefung>\r\n"
            "\t\t<Nutzdatenticket>-</Nutzdatenticket>\r\n"
            "\t\t<FachlicheFehlerId>80</FachlicheFehlerId>\r\n"
            "\t\t<Text>a &lt; ö</Text>\r\n"
            "\t</FehlerRegelpruefung>\r\n"
            "\t<Hinweis>\r\n"
            "\t\t<FachlicheHinweisId>7</FachlicheHinweisId>\r\n"
            "\t</Hinweis>\r\n"
            "</TamoBearbeiteVorgang>");
}

TEST_F(ErgebnisDokument, ReadsBackWhatItWrites) {
  // The text mixes characters that XML has to escape with a euro sign, which exists in ISO-8859-15
  // but not in ISO-8859-1.
  const PruefMeldung meldung{"t", "/A/B", "2", "3", "4", "5", "regel", "id", "\"€\" & <ß>"};
  ergebnis.addFehler(meldung);
  ergebnis.addHinweis(meldung);
  // XML 1.0 does not allow the control character 0x1A, so it is read back as a question mark.
  ergebnis.addFehlerMeldung("a\x1Az", 1, "");
  const VerarbeitungsErgebnis gelesen = readResult(schreibe());
  EXPECT_EQ(gelesen.getFehler(0), meldung);
  EXPECT_EQ(gelesen.getHinweis(0), meldung);
  EXPECT_EQ(gelesen.getFehler(1).nutzdatenticket, "a?z");
  EXPECT_THROW(gelesen.getHinweis(1), std::out_of_range);

  EXPECT_THROW(readResult("<TamoBearbeiteVorgang>"), XmlError);
  EXPECT_THAT(fake.log, ElementsAre("4 Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
}

TEST_F(ErgebnisDokument, KeepsTheFirstRecordsUpToEachLimit) {
  // 25 of each kind exceed the limit of 20 that applies without settings.
  for (int id = 1; id <= 25; ++id) {
    ergebnis.addFehlerMeldung("t", id, "");
    ergebnis.addHinweis({});
  }
  using Anzahl = std::pair<unsigned, unsigned>;
  const auto anzahl = [&] {
    const VerarbeitungsErgebnis gelesen = readResult(schreibe());
    // The first ID is checked on every pass, which shows that a limit cuts off the end and not the
    // beginning.
    EXPECT_EQ(gelesen.getFehler(0).fachlicheId, "1");
    return Anzahl(gelesen.getAnzahlFehler(), gelesen.getAnzahlHinweise());
  };
  EXPECT_EQ(anzahl(), Anzahl(20, 20));
  // A negative limit falls back to 20, whereas 0 is a real limit and writes nothing.
  fake.settings = {{iface::setting::kMaxFehler, "-1"}, {iface::setting::kMaxHinweise, "0"}};
  EXPECT_EQ(anzahl(), Anzahl(20, 0));
  // A limit may exceed 20: with 99 all 25 hints are written.
  fake.settings = {{iface::setting::kMaxFehler, "3"}, {iface::setting::kMaxHinweise, "99"}};
  EXPECT_EQ(anzahl(), Anzahl(3, 25));
  fake.missingFactories = {iface::Einstellungen};
  EXPECT_EQ(anzahl(), Anzahl(20, 20));
}

TEST_F(ErgebnisDokument, SaysErfolgUnlessSomethingThatWasAskedForWasFound) {
  host::Auftrag auftrag;
  ergebnis.setTelenummer("X1");
  EXPECT_THAT(schreibe(), HasSubstr("\t<Erfolg/>\r\n"));
  auftrag.mitErfolgsangaben2 = true;
  EXPECT_THAT(schreibe(auftrag), HasSubstr("<Erfolg>\r\n\t\t<Telenummer>X1</Telenummer>\r\n\t</Erfolg>"));

  ergebnis.addHinweis({});
  EXPECT_THAT(schreibe(), Not(HasSubstr("Erfolg")));

  ergebnis.addFehlerMeldung("t", 1, "");
  // These limits keep both records out of the document, but success is still not reported.
  fake.settings = {{iface::setting::kMaxFehler, "0"}, {iface::setting::kMaxHinweise, "0"}};
  EXPECT_THAT(schreibe(), Not(HasSubstr("Erfolg")));
  // The same result counts as a success once errors are not asked for.
  auftrag.mitFehlern = false;
  EXPECT_THAT(schreibe(auftrag), HasSubstr("<Erfolg>"));
}

}  // namespace

}  // namespace tamo::oxa2
