/*
 * Checks how QXMLReader turns a document into values that are named by element path and counted by
 * position. Most tests go through lies, which puts the declaration in front of the text and
 * returns a Lesevorgang with values, codes, log lines and the abort message. The reader belongs to
 * the fixture and serves several reads of a test, so state left over from one document would show
 * up in the next.
 */
#include <filesystem>
#include <stdexcept>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "rules/xml/QXMLReader.h"
#include "tests/rules/xml/Lesevorgang.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

constexpr const char* kDeklaration = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)";
constexpr const char* kAbbruch = "Fehler beim Parsen des Q-XMLs: ";

/// Each path is short enough, but together they would cost more than 32 MB.
std::string blaetterUnterLangemNamen() {
  // A leaf path is /W/, the 1000 letters and /b, which makes 1005 characters; 33,000 of them come
  // to 33,165,000.
  const std::string name(1000, 'L');
  std::string xml = "<W><" + name + ">";
  for (int i = 0; i < 33'000; ++i) xml += "<b/>";
  return xml + "</" + name + "></W>";
}

class QXMLReaderTest : public testing::Test {
 protected:
  Lesevorgang lies(const std::string& xml, const std::vector<std::string>& vordruckDatenarten = {}) {
    return {reader, kDeklaration + xml, vordruckDatenarten};
  }

  QXMLReader reader;
};

TEST_F(QXMLReaderTest, NamesLeavesByPathAndCountsThemWithinTheirParent) {
  const auto vorgang = lies(R"(<W version="1" xmlns:p="u">lost<A><x>1</x><y/><x>2</x></A><p:x>3</p:x>
                               <A>lost<x>4</x>lost</A></W>)");
  // There is one index per step of the path. The 4 is in the first x of the second A of the first
  // W, hence 1 2 1; the y between two x does not disturb their count. Text beside child elements
  // is dropped, and the prefix stays in the name.
  EXPECT_THAT(vorgang.werte(),
              ElementsAre("/W/A/x 1 1 1=1", "/W/A/x 1 1 2=2", "/W/A/x 1 2 1=4", "/W/A/y 1 1 1=", "/W/p:x 1 1=3"));
  EXPECT_THAT(vorgang.codes, IsEmpty());
}

TEST_F(QXMLReaderTest, KeepsTextAsWrittenInIso885915) {
  // Omega, the currency sign and the emoji do not exist in ISO-8859-15, so each becomes the
  // substitute 0x1A. The euro sign does exist there and may come as a reference.
  EXPECT_THAT(lies("<W> Müßig €\n&lt;<!-- -->&#x20AC;<![CDATA[&]]>&#x3A9;&#xA4;&#x1F600; </W>").werte(),
              ElementsAre("/W 1= Müßig €\n<€&\x1A\x1A\x1A "));
  const Lesevorgang utf8(reader, "<?xml version='1.0' encoding='UTF-8'?><Stra\xC3\x9F>\xE2\x82\xAC</Stra\xC3\x9F>");
  EXPECT_THAT(utf8.werte(), ElementsAre("/Straß 1=€"));
}

TEST_F(QXMLReaderTest, ReadsControlInformationAndReportsOtherAttributes) {
  // Without an art attribute the local name of the root is used, so p:W gives W, while an empty
  // art stays empty. A version of "null" or "" is stored and still reported. An attribute
  // p:version has a namespace and counts as an additional one. In the last row a has two
  // attributes but causes one code; the other comes from b.
  const struct {
    const char* xml;
    const char* art;
    const char* version;
    std::vector<std::string> codes;
  } faelle[] = {
      {R"(<W version="7" art="U" xmlns:s="http://www.w3.org/2001/XMLSchema-instance" s:type="t"/>)", "U", "7", {}},
      {R"(<p:W version="7" xmlns:p="u"><a xmlns="v"/></p:W>)", "W", "7", {}},
      {R"(<W version="null" art=""/>)", "", "null", {"versionNichtGesetzt"}},
      {R"(<W version=""/>)", "W", "", {"versionNichtGesetzt"}},
      {R"(<W xmlns:p="u" p:version="7"/>)", "W", "ungesetzt", {"versionNichtGesetzt", "attributeVorhanden"}},
      {R"(<W version="7"><a version="8" art="U"/><Zusatzdaten><b c=""/></Zusatzdaten></W>)",
       "W",
       "7",
       {"attributeVorhanden", "attributeVorhanden"}},
  };
  for (const auto& [xml, art, version, codes] : faelle) {
    const auto vorgang = lies(xml);
    EXPECT_EQ(vorgang.art, art) << xml;
    EXPECT_EQ(vorgang.version, version) << xml;
    EXPECT_EQ(vorgang.codes, codes) << xml;
  }
}

TEST_F(QXMLReaderTest, LeavesAListedRootOutOfThePaths) {
  // The list is compared without the prefix, so p:W matches W. Its index disappears together with
  // its step.
  EXPECT_THAT(lies(R"(<p:W xmlns:p="u"><A><x/></A><A><x/></A></p:W>)", {"V", "W"}).werte(),
              ElementsAre("/A/x 1 1=", "/A/x 2 1="));
}

TEST_F(QXMLReaderTest, FlattensZusatzdatenUpToTheSectionsOwnEnd) {
  // The inner section must not end the outer one, or the late a and the X would become ordinary
  // values. The first a wins over the second, and the x inside the section does not count for the
  // one after it.
  const auto vorgang = lies(
      "<W><x>1</x><Zusatzdaten><a>A</a><g><Zusatzdaten><b>B</b></Zusatzdaten></g><a>spät</a><x>X</x></Zusatzdaten>"
      "<x>2</x></W>");
  EXPECT_THAT(vorgang.zusatzdaten, ElementsAre(Pair("a", "A"), Pair("b", "B"), Pair("x", "X")));
  EXPECT_THAT(vorgang.werte(), ElementsAre("/W/x 1 1=1", "/W/x 1 2=2"));
}

TEST_F(QXMLReaderTest, LogsWhatItReads) {
  const auto vorgang = lies(R"(<W art="U"><x a="">1</x><Zusatzdaten><k>v</k></Zusatzdaten></W>)", {"A", "B"});
  EXPECT_THAT(
      vorgang.logger.lines,
      ElementsAre("debug: Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: A, B\n",
                  "error: Das Attribut 'version' ist im Element W nicht gesetzt.",
                  "error: Das Element x besitzt zusätzliche Attribute.",
                  "debug: Füge Element '/W/x' mit Indices [1,1] und Wert hinzu.",
                  "info: inZusatzdaten gesetzt auf true", "info: Zusatzdaten-Name: k", "info: Zusatzdaten-Wert: v",
                  "info: inZusatzdaten gesetzt auf false",
                  "debug: Ergebnis des Q-XML-Readers (U_ungesetzt): <Testfall aktiv=\"ja\" nr=\"0\" "
                  "beschreibung=\"Datenartversion laut Q-XML-Reader: U-ungesetzt\" methodName=\"checkAll\"><Daten>"
                  "<Feld name=\"/[]/W[1]/x[1]\"/></Daten><Ergebnis></Ergebnis></Testfall>"));
  EXPECT_EQ(vorgang.fehler.at(0).text, "Es wurde keine Versioninformation für die Datenart gesetzt.");
  EXPECT_EQ(vorgang.fehler.at(1).text, "Es existieren XML-Elemente mit Attributen.");
}

TEST_F(QXMLReaderTest, DumpsIdentifiersWhoseIndicesDoNotMatchTheirPath) {
  // The log shows the whole store, including values put there by hand. A step without an index
  // gets empty brackets, and a surplus index gets a step without a name, as in /[]/C[4]/[5].
  auto vorgang = lies("<W/>");
  vorgang.daten.setWert(IdentifierImpl("/A/B/C", {4, 5}, 3), "");
  vorgang.daten.setWert(IdentifierImpl("/B/C", {4}, KeinUntersachbereich), "");
  vorgang.daten.setWert(IdentifierImpl("/C", {4, 5}, KeinUntersachbereich), "");
  XMLReaderErgebnis ergebnis{&vorgang, &vorgang.daten, &vorgang.zusatzdaten};
  reader.read("<W/>", ergebnis, {}, &vorgang.logger, vorgang.fehler);
  EXPECT_THAT(vorgang.logger.lines.back(),
              HasSubstr(R"("/[3]/A[4]/B[]/C[5]"/><Feld name="/[]/B[4]/C[]"/><Feld name="/[]/C[4]/[5]")"));
  EXPECT_EQ(vorgang.fehler.size(), 2U) << "the list is appended to";
}

TEST_F(QXMLReaderTest, FailsOnIllFormedOrOversizedDocumentsAndThenReadsTheNextAsIfNew) {
  const std::string faelle[] = {
      "<W><A><x>1</x><Zusatzdaten><k>offen",
      "<W><x></y></W>",
      "<W/><W/>",
      "<W><p:x/></W>",
      R"(<W xmlns:p="u" xmlns:q="u" p:a="" q:a=""/>)",
      "<W>&e;</W>",
      "<!DOCTYPE W []><W/>",
      R"(<!DOCTYPE W [<!ENTITY e "x">]><W>&e;</W>)",
      verschachtelt(257),
      "<Zusatzdaten>" + verschachtelt(256) + "</Zusatzdaten>",
      blaetterUnterLangemNamen(),
  };
  // The same reader gets a small correct document after each failure. Its indices have to start at
  // 1 again, although the first text, for example, breaks off inside an open Zusatzdaten section.
  for (const auto& xml : faelle) {
    const auto vorgang = lies(xml);
    ASSERT_THAT(vorgang.abbruch, StartsWith(kAbbruch)) << xml;
    EXPECT_EQ(kAbbruch + vorgang.logger.lines.back().substr(std::string("error: ").size()), vorgang.abbruch);
    EXPECT_THAT(lies(R"(<W xmlns:p="u"><A><x>2</x></A></W>)").werte(), ElementsAre("/W/A/x 1 1 1=2")) << xml;
  }
  // Values read before the abort stay in the store.
  EXPECT_THAT(lies(faelle[0]).werte(), ElementsAre("/W/A/x 1 1 1=1"));
  EXPECT_THAT(lies(faelle[std::size(faelle) - 1]).abbruch, HasSubstr("Pfade aller Elemente sind zusammen länger"));
  EXPECT_EQ(lies(verschachtelt(256)).abbruch, "");
}

TEST_F(QXMLReaderTest, ForgetsTheXmlVersionOfTheLastText) {
  // A reference to character 1 is allowed in XML 1.1 but not in 1.0. The second text has no
  // declaration and so counts as 1.0; lies would add one, hence the direct calls.
  EXPECT_EQ(Lesevorgang(reader, R"(<?xml version="1.1"?><W>&#1;</W>)").abbruch, "");
  EXPECT_THAT(Lesevorgang(reader, "<W>&#1;</W>").abbruch, StartsWith(kAbbruch));
}

TEST_F(QXMLReaderTest, OpensNoFileThatTheTextNames) {
  const auto datei = std::filesystem::temp_directory_path() / ("tamo-qxml-" + std::to_string(getpid()));
  std::filesystem::copy_file(TAMO_SOURCE_DIR "/.editorconfig", datei);
  // The watch starts after the copy, which opens the file itself. Without IN_NONBLOCK the read at
  // the end would wait for an event that is not supposed to come.
  const int beobachter = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(beobachter, datei.c_str(), IN_OPEN), 0);

  const std::string adresse = "'file://" + datei.string() + "'";
  EXPECT_THAT(lies("<!DOCTYPE W SYSTEM " + adresse + "><W/>").abbruch, StartsWith(kAbbruch));
  EXPECT_THAT(lies("<!DOCTYPE W [<!ENTITY e SYSTEM " + adresse + ">]><W>&e;</W>").abbruch, StartsWith(kAbbruch));
  EXPECT_EQ(lies("<W xmlns:s='http://www.w3.org/2001/XMLSchema-instance' s:noNamespaceSchemaLocation=" + adresse + "/>")
                .abbruch,
            "");

  // With no event pending, the non-blocking read returns -1. A buffer too small for an event would
  // give -1 as well and hide it, so the size matters.
  char ereignis[256];
  EXPECT_EQ(read(beobachter, ereignis, sizeof ereignis), -1);
  close(beobachter);
  std::filesystem::remove(datei);
}

TEST_F(QXMLReaderTest, RefusesWhatItCannotReadOrStore) {
  struct VollerSpeicher : DatenImpl {
    void setWert(const IIdentifier&, const std::string&) override { throw std::length_error("voll"); }
  } daten;
  auto vorgang = lies("<W/>");
  XMLReaderErgebnis ergebnis{&vorgang, &daten, &vorgang.zusatzdaten};
  const auto leseversuch = [&](const char* xml) {
    // The text is captured by value because the outer parameter is gone when the inner lambda
    // runs. The rest is captured by reference, so the change to ergebnis below takes effect.
    return [&, xml] { reader.read(xml, ergebnis, {}, &vorgang.logger, vorgang.fehler); };
  };
  EXPECT_THAT(leseversuch(""),
              testing::ThrowsMessage<std::runtime_error>("Die übergebenen Nutzdaten dürfen nicht leer sein"));
  EXPECT_THAT(leseversuch("<W/>"),
              testing::ThrowsMessage<XMLException>(std::string(kAbbruch) + "Unexpected Exception\n"));
  // The null pointer is refused although the text has no Zusatzdaten element.
  ergebnis.Zusatzdaten = nullptr;
  EXPECT_THROW(leseversuch("<W/>")(), std::invalid_argument);
}

}  // namespace
}  // namespace queltorules_30_0
