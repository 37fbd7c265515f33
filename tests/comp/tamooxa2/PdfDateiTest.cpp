/*
 * Follows a PDF file name from the request to the disk: getPdfDateiname builds the full path for a
 * ticket, and CheckPrintWriteAccess tries whether such files can be written. The fixture points
 * the data directory at a temporary one. Its pruefe() starts a new request with printing switched
 * on, adds one block per ticket and returns the code of the step, and since the log is cleared on
 * the way, it holds only the lines of the last call.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/print/PdfDateiname.h"
#include "comp/tamooxa2/steps/CheckPrintWriteAccess.h"
#include "tests/comp/tamooxa2/FrameTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::oxa2 {
namespace {

using PrintUtils::getPdfDateiname;

struct PdfDatei : FrameTest {
  PdfDatei() { fake.settings[iface::setting::kDataDir] = verzeichnis.path(); }

  int pruefe(const std::string& name, const std::vector<std::string>& tickets) {
    host::Auftrag auftrag;
    auftrag.mitDruck = true;
    auftrag.pdfDateiname = name;
    beginne(auftrag);
    for (const std::string& ticket : tickets) addBlock(ticket);
    return run(CheckPrintWriteAccess());
  }

  test::TemporaryDirectory verzeichnis;
};

TEST_F(PdfDatei, IsNamedAfterTheTicketWhenThereAreSeveralBlocks) {
  fake.settings[iface::setting::kDataDir] = "/daten";
  // Without several blocks the ticket is not used at all: "%t" stays as it is and even "../T1"
  // does no harm. The relative name is placed below the data directory.
  EXPECT_EQ(getPdfDateiname(nullptr, "aus_%t.pdf", "../T1", false), "/daten/aus_%t.pdf");
  // An absolute name ignores the data directory, and each "%t" is replaced.
  EXPECT_EQ(getPdfDateiname(nullptr, "/a/%t/aus_%t.pdf", "T1", true), "/a/T1/aus_T1.pdf");
  // Without "%t" the ticket goes before the extension, which is looked for in the last part of the
  // path only: "ausgabe" + "_" + "März.." + ".pdf". Dots inside a ticket are allowed.
  EXPECT_EQ(getPdfDateiname(nullptr, "a.b/ausgabe.pdf", "März..", true), "/daten/a.b/ausgabe_März...pdf");
  // A path that ends in a slash has no file name, which gives an empty result and a log line.
  EXPECT_EQ(getPdfDateiname(nullptr, "/a/", "T1", true), "");
  EXPECT_THAT(fake.log, ElementsAre(HasSubstr("Zerlegung in Pfadbestandteile schlaegt fehl")));
}

TEST_F(PdfDatei, NeverLiesWhereATicketPoints) {
  for (const char* ticket : {"../x", "a/b", "a\\b", ".", "..", "a\nb", "a\x7F"}) {
    // The two names cover both ways into the path, the placeholder and the suffix. ".." is refused
    // for "a.pdf" too, although that would only give "a_...pdf".
    for (const char* name : {"%t/a.pdf", "a.pdf"}) {
      EXPECT_EQ(pruefe(name, {ticket, "T2"}), ResultCode::InternalError) << ticket;
      // The message must not pass on a line break from the ticket, or one entry could look like
      // two.
      EXPECT_THAT(fake.log, ElementsAre(testing::AllOf(StartsWith("4 Das Nutzdatenticket"), Not(HasSubstr("\n"))),
                                        "4 Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
    }
  }
}

TEST_F(PdfDatei, IsTriedWithoutATrace) {
  EXPECT_EQ(pruefe("a.pdf", {"1", "2"}), ResultCode::Ok);
  // The attempt must not leave a new file behind.
  EXPECT_TRUE(std::filesystem::is_empty(verzeichnis.path()));

  const std::string vorhanden = verzeichnis.write("a_2.pdf", "alt");
  EXPECT_EQ(pruefe("a.pdf", {"1", "2"}), ResultCode::Ok);
  // An existing file keeps its three bytes, so trying it must not truncate it.
  EXPECT_EQ(std::filesystem::file_size(vorhanden), 3U);

  // An open reader is enough for a refusal, so the stream has to stay alive until pruefe() has
  // returned.
  const std::ifstream betrachter(vorhanden);
  EXPECT_EQ(pruefe("a.pdf", {"1", "2"}), ResultCode::PdfFileNotWritable);
  EXPECT_THAT(fake.log, ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + vorhanden));

  // A missing directory gives the same code but a different message, about creating instead of
  // writing.
  EXPECT_EQ(pruefe("fehlt/a.pdf", {"1"}), ResultCode::PdfFileNotWritable);
  EXPECT_THAT(fake.log,
              ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + verzeichnis / "fehlt/a.pdf"));
}

TEST_F(PdfDatei, NeedsEachServiceOfTheHost) {
  // Every service can fail in two ways, a missing factory or a factory that yields no object, and
  // each has its own message.
  const struct {
    iface::HostFactoryId id;
    const char* ohneFactory;
    const char* ohneObjekt;
  } faelle[] = {
      {iface::Einstellungen, "4 Factory fuer TaMo-Einstellungen koennen", "4 Kann Objekt fuer TaMo-Einstellungen"},
      {iface::Dateipfad, "4 Factory fuer Dateipfad-Klasse", "4 Kann Dateipfad-Objekt"},
      {iface::FileSystemObject, "4 Factory fuer Dateisystemobjekt", "4 Dateisystemobjekt kann nicht"},
  };
  for (const auto& [id, ohneFactory, ohneObjekt] : faelle) {
    fake.missingFactories = {id};
    EXPECT_EQ(pruefe("a.pdf", {"1"}), ResultCode::InternalError);
    EXPECT_THAT(fake.log.at(0), StartsWith(ohneFactory));
    // Moves the service from the first kind of failure to the second and empties missingFactories
    // in the same statement.
    fake.nullFactories = std::exchange(fake.missingFactories, {});
    EXPECT_EQ(pruefe("a.pdf", {"1"}), ResultCode::InternalError);
    EXPECT_THAT(fake.log.at(0), StartsWith(ohneObjekt));
    fake.nullFactories.clear();
  }
  fake.settings.clear();
  // The data directory setting is required even when the name is already absolute.
  EXPECT_EQ(pruefe(verzeichnis / "a.pdf", {"1"}), ResultCode::InternalError);
  EXPECT_EQ(fake.log.at(0), R"(4 Fehler beim Auslesen der Eigenschaft "basis.data_dir")");

  beginne({});
  // A default request passes this step without any payload list.
  vorgang->setNutzdaten(nullptr);
  EXPECT_EQ(run(CheckPrintWriteAccess()), ResultCode::Ok);
}

}  // namespace

}  // namespace tamo::oxa2
