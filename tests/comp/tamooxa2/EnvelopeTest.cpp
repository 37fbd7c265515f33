/*
 * Runs readNutzdaten on small envelopes and checks the result code, the list left in the Vorgang,
 * the log and the progress calls. The helpers wrap payload text in blocks and blocks in an
 * envelope, so each test spells out only what differs. One test covers success, one a table of
 * failures, and one a reader passed in by the caller. FakeHost records log and progress, and is
 * created before the Vorgang in each test.
 */
#include <new>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/envelope/ReadNutzdaten.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using Fortschritt = std::array<unsigned, 3>;

// The declaration is part of the fixture: the failure table shows that a UTF-8 declaration ends in
// a read error, while having none gets past that point.
std::string umschlag(const std::string& bloecke) {
  return R"(<?xml version="1.0" encoding="ISO-8859-15"?><Quelto><DatenTeil>)" + bloecke + "</DatenTeil></Quelto>";
}

std::string block(const std::string& inhalt) { return "<Nutzdatenblock>" + inhalt + "</Nutzdatenblock>"; }

constexpr const char* kNutzdaten = "<Nutzdaten><A art='a' version='1'><B>1</B></A></Nutzdaten>";

// Reports one error made of the first parameter and the XML it was handed, so both can be seen in
// the log. The error is added before danach runs, and danach can be replaced to throw. An empty
// parameter list makes at(0) throw.
struct FakeReader : rules::IXMLReader {
  void read(const std::string& xml, rules::XMLReaderErgebnis& /*ergebnis*/, const std::vector<std::string>& parameter,
            rules::ILogger* /*logger*/, std::vector<rules::XMLReaderFehler>& fehler) const override {
    fehler.push_back({parameter.at(0), xml});
    danach();
  }

  // Needs a do-nothing default, because calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> danach = [] {};
};

TEST(Envelope, YieldsABlockWithHeaderAndValuesForEachPayload) {
  test::FakeHost fake;
  // The first block has no header and the second a full one, which shows that a header is optional
  // and that its values stay with their own block.
  const std::string bloecke = block(kNutzdaten) + block(R"(
      <NutzdatenHeader version="11">
        <NutzdatenTicket>T&amp;2</NutzdatenTicket><Empfaenger id="F">9198</Empfaenger>
        <Hersteller><ProduktName>P</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>
        <DatenLieferant>D</DatenLieferant>
      </NutzdatenHeader>
      <Nutzdaten><A art="UStVA" version="201701"><B>März</B><B>€</B></A></Nutzdaten>)");
  host::Vorgang vorgang(umschlag(bloecke), {});
  ASSERT_EQ(readNutzdaten(nullptr, &vorgang, "", nullptr), ResultCode::Ok);

  EXPECT_EQ(vorgang.getDatenTeil(), bloecke);
  // One call comes before the first block and one after each block, so two blocks give three
  // calls.
  EXPECT_THAT(fake.progress, ElementsAre(Fortschritt{10, 0, 2}, Fortschritt{10, 1, 2}, Fortschritt{10, 2, 2}));
  const auto& liste = dynamic_cast<OXANutzdatenListe&>(*vorgang.getNutzdaten());
  ASSERT_EQ(liste.getAnzahl(), 2U);
  EXPECT_EQ(liste.get(0)->getNutzdatenTicket(), "");

  // The path carries the block's position, hence Nutzdatenblock[2] for the second.
  OXADaten erwartet("/Quelto[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]");
  erwartet.setNutzdatenHeaderVersion("11");
  erwartet.setNutzdatenTicket("T&2");
  erwartet.setEmpfaengerId("F");
  erwartet.setEmpfaenger("9198");
  erwartet.setProduktName("P");
  erwartet.setProduktVersion("1.0");
  erwartet.setDatenLieferant("D");
  erwartet.setArt("UStVA");
  erwartet.setNutzdatenVersion("201701");
  erwartet.setWert(OXAIdentifier("/A/B", {1, 1}), "März");
  // The repeated B counts up in the last index: the first is {1, 1}, the second {1, 2}.
  erwartet.setWert(OXAIdentifier("/A/B", {1, 2}), "€");
  EXPECT_TRUE(*liste.get(1) == erwartet);
}

// A good first block does not save the result: if the second fails, the Vorgang gets no list. The
// last column counts progress calls. A missing or doubled Nutzdaten element in block 2 stops after
// the opening call, before block 1 is reported done; an empty one is noticed only when block 2 is
// read, after two calls.
TEST(Envelope, HandsOverNoListWhenAnythingIsWrong) {
  const struct {
    std::string xml;
    int code;
    const char* zeile;
    std::size_t meldungen;
  } faelle[] = {
      {"<Quelto>", 610301006, "4 Fehler beim Lesen der XML-Daten: ", 0},
      {R"(<?xml version="1.0" encoding="UTF-8"?><Quelto/>)", 610301006, "4 Fehler beim Lesen der XML-Daten: ", 0},
      {"<Quelto/>", 610301252, "4 Keinen DatenTeil in den XML-Daten gefunden", 0},
      {umschlag(" "), 610301006, "4 Kein Nutzdatenblock in den XML-Daten gefunden", 0},
      {umschlag(block(kNutzdaten) + block("<Nutzdaten/><Nutzdaten/>")), 610301109,
       "4 Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden", 1},
      {umschlag(block(kNutzdaten) + block("")), 610301006,
       "4 Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden", 1},
      {umschlag(block(kNutzdaten) + block("<Nutzdaten/>")), 610001001, "4 XMLException aufgetreten, Nachricht: ", 2},
  };
  for (const auto& [xml, code, zeile, meldungen] : faelle) {
    SCOPED_TRACE(xml);
    // A new host for each case keeps log lines and progress calls of earlier cases out of the
    // counts.
    test::FakeHost fake;
    host::Vorgang vorgang(xml, {});
    EXPECT_EQ(readNutzdaten(nullptr, &vorgang, "", nullptr), code);
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
    // Only the beginning is compared, since some of these lines go on with details of the error.
    EXPECT_THAT(fake.log, Contains(StartsWith(zeile)));
    EXPECT_EQ(fake.progress.size(), meldungen);
  }
}

TEST(Envelope, ReportsWhatAGivenReaderFinds) {
  test::FakeHost fake;
  fake.logAllLevels();
  // Without a progress callback the reading still gets as far as the reader.
  fake.nullFactories = {iface::ProgressCallback};
  host::Vorgang vorgang(umschlag(block("<Nutzdaten>x</Nutzdaten>")), {});
  FakeReader reader;
  EXPECT_EQ(readNutzdaten(nullptr, &vorgang, "P", &reader), ResultCode::XmlReadError);
  // The reader gets a declaration followed by the content of Nutzdaten without the element itself,
  // here just "x". "P" reaches it as the first parameter and returns as the error code.
  EXPECT_THAT(
      fake.log,
      ElementsAre("2 {{ Einstieg >>tamo::oxa2::readNutzdaten<< ", "2 Lese DatenTeil...", "2 Lese mit sXML Reader",
                  "1 {{ Einstieg >>tamo::oxa2::readXml<< nutzdatenIdx=1", "1 Beginne einlesen XML...",
                  "1 Ende einlesen XML.", "4 Das Einlesen durch den OXA-Reader hat 1 Fehler geliefert: ",
                  R"(4 Einlesefehler: Code P; Text "<?xml version="1.0" encoding="ISO-8859-15"?>x")",
                  "1 }} Ausstieg >>tamo::oxa2::readXml<<", "2 }} Ausstieg >>tamo::oxa2::readNutzdaten<<"));

  // A std::runtime_error from the reader becomes a log line and a result code, whereas
  // std::bad_alloc passes through to the caller. The reader is held by address, so changing danach
  // affects the next call.
  reader.danach = [] { throw std::runtime_error("kaputt"); };
  EXPECT_EQ(readNutzdaten(nullptr, &vorgang, "P", &reader), ResultCode::GeneralError);
  EXPECT_THAT(fake.log, Contains("4 Laufzeitfehler aufgetreten, Nachricht: kaputt"));
  reader.danach = [] { throw std::bad_alloc(); };
  EXPECT_THROW(readNutzdaten(nullptr, &vorgang, "P", &reader), std::bad_alloc);
}

}  // namespace

}  // namespace tamo::oxa2
