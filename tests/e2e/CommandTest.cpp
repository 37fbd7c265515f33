/*
 * Runs the built program as a separate process and compares its exit status, standard output and
 * error lines. The result document goes to standard output, while the log, the closing line with
 * the code and the program's own complaints go to standard error. The status is 0 for accepted
 * input, 1 for a filing with errors and 2 for the other failures tested here.
 */
#include <utility>

#include <gmock/gmock.h>

#include "tests/e2e/EndToEnd.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The spaces at both ends let the quoted path be joined directly to options before and after it.
const std::string kSound = " '" + examplePath("voranmeldung") + "' ";
const std::string kFaulty = " '" + examplePath("fehlerhaft") + "' ";

TEST(Command, WritesTheResultDocumentAndEndsWithTheCode) {
  // The second form reads standard input; its redirection comes after the /dev/null that
  // CommandRun sets and replaces it.
  for (const std::string& arguments : {"check" + kSound, "check - <" + kSound}) {
    const CommandRun run(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
              "<TamoBearbeiteVorgang xmlns=\"http://example.org/TamoXML/1.0/TamoBearbeiteVorgang\">\r\n"
              "\t<Erfolg/>\r\n</TamoBearbeiteVorgang>\n");
    EXPECT_THAT(run.errorLines, ElementsAre("tamo_fehlercode: [0] Ok"));
  }
  const CommandRun faulty("check" + kFaulty);
  EXPECT_EQ(faulty.status, 1);
  EXPECT_THAT(faulty.errorLines, ElementsAre("tamo_fehlercode: [610001002] PlausibilityErrors"));
}

TEST(Command, LogsInUtf8FromTheChosenLevel) {
  const TemporaryDirectory files;
  // Gives two blocks the same ticket, with characters outside ASCII, so that the error message has
  // to carry them.
  const std::string envelope = edited(edited(example("sammellieferung"), "januar", "März€"), "maerz", "März€");
  const std::string arguments = "check " + files.write("doppelt.xml", envelope);
  const CommandRun run(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The u8 literal fixes the expected bytes as UTF-8 whatever the charset of plain literals; the
  // cast is needed since it consists of char8_t.
  EXPECT_THAT(run.errorLines, Contains(reinterpret_cast<const char*>(u8"Nutzdatenticket März€ kommt mehrfach vor")));
  EXPECT_EQ(run.errorLines.back(), "tamo_fehlercode: [610001865] DuplicateNutzdatenTicket");
  // Lower numbers show more: this line is missing at the default level and appears at 2.
  EXPECT_THAT(run.errorLines, testing::Not(Contains("Lese DatenTeil...")));
  EXPECT_THAT(CommandRun(arguments + " --log-level 2").errorLines, Contains("Lese DatenTeil..."));
}

TEST(Command, HandsItsOptionsToThePlugin) {
  const auto found = [](const std::string& arguments, const char* path) {
    return valuesAt(CommandRun(arguments).out, path);
  };
  // The example has three faults, so a limit of 2 cuts one off. A limit of 0 does not turn the
  // filing into a success; that takes --ohne-fehler.
  EXPECT_THAT(found("--max-fehler 2 check" + kFaulty, "//FehlerRegelpruefung"), SizeIs(2));
  EXPECT_THAT(found("check --max-fehler 0" + kFaulty, "//Erfolg"), IsEmpty());
  EXPECT_THAT(found("check --ohne-fehler" + kFaulty, "//Erfolg"), SizeIs(1));
  EXPECT_THAT(found("check --hersteller 54321" + kSound, "//FachlicheFehlerId"), ElementsAre("89"));

  const TemporaryDirectory files;
  const std::string future = files.write("zukunft.xml", edited(example("voranmeldung"), "<Jahr>2017", "<Jahr>9999"));
  EXPECT_THAT(found("check " + future, "//FachlicheHinweisId"), ElementsAre("11085134"));
  EXPECT_THAT(found("check --max-hinweise 0 " + future, "//Hinweis"), IsEmpty());
  EXPECT_THAT(found("check --ohne-hinweise " + future, "//Hinweis"), IsEmpty());
  // Hints alone give a code of their own, yet the status stays 0.
  const CommandRun hintsOnly("check --ohne-fehler " + future);
  EXPECT_EQ(hintsOnly.status, 0);
  EXPECT_THAT(hintsOnly.errorLines, ElementsAre("tamo_fehlercode: [610001003] HintsOnly"));

  const std::string earlier = files.write("ergebnis.xml", CommandRun("check" + kFaulty).out);
  // The three findings come from the earlier document and are carried over, as the envelope itself
  // is sound.
  EXPECT_THAT(found("check --ergebnis " + earlier + kSound, "//FehlerRegelpruefung"), SizeIs(3));

  EXPECT_EQ(CommandRun("check --mit-druck --data-dir " + files.path() + kSound).status, 0);
  // The directory for the PDF must exist already; it is not created.
  EXPECT_THAT(CommandRun("check --mit-druck --data-dir " + files / "missing" + kSound).errorLines,
              Contains("tamo_fehlercode: [610501004] PdfFileNotWritable"));
}

TEST(Command, TakesOtherDefinitions) {
  const TemporaryDirectory files;
  const std::string builtIn = host::readFile(TAMO_SOURCE_DIR "/host/services/definitionen.ini");
  // The pattern fits the example's number 9181081508155, which starts with 91810815, so a number
  // that is otherwise valid gets reported.
  const std::string barring = edited(builtIn, "[Land Bayern]", "[Land Bayern]\ngesperrt = 91810815.*");
  const CommandRun run("check --definitionen " + files.write("eigene.ini", barring) + kSound);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(valuesAt(run.out, "//Feldidentifikator"), ElementsAre(testing::EndsWith("/Steuernummer")));
}

TEST(Command, ShowsWhatTheOtherServicesKnow) {
  const CommandRun info("info");
  EXPECT_EQ(info.status, 0);
  for (const char* part : {"27, 4, 4, 0", "tamo_plugin_get_selectlistservice_ustva", "Veranlagungszeitraum: 2017",
                           "allowPrinting: true", "./quelto11_UStA_201701_extern.xsd"}) {
    EXPECT_THAT(info.out, HasSubstr(part));
  }
  EXPECT_THAT(CommandRun("info --format-version 8").out, HasSubstr("root schema: none"));
  EXPECT_EQ(CommandRun("schema usta_201701.xsd").out, host::readFile(TAMO_SOURCE_DIR "/plugin/ustva/usta_201701.xsd"));

  const CommandRun lists("lists");
  EXPECT_EQ(lists.status, 2);
  EXPECT_THAT(lists.errorLines, ElementsAre("tamo_fehlercode: [610001008] NoSelectListData"));
  EXPECT_THAT(CommandRun("lists Kz00 --log-level 1").errorLines,
              Contains("Keine Informationen zu Feld Kz00 gefunden."));

  const CommandRun help("check --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("Example: --max-fehler"));
}

TEST(Command, ExplainsItsOwnFailuresInOneLine) {
  // Nothing may reach standard output in these cases. The bytes CE B1 are the Greek alpha in
  // UTF-8, which ISO-8859-15 lacks; --definitionen takes the XML file that follows it and fails at
  // its first line; /dev/full makes the write itself fail.
  const std::pair<std::string, const char*> cases[] = {
      {"", "a command is required"},
      {"check", "FILE is required"},
      {"check --unknown" + kSound, "--unknown"},
      {"check --max-fehler x" + kSound, "--max-fehler: expected a number"},
      {"check --log-level 5" + kSound, "from 0 to 4"},
      {"check --fusstext \xCE\xB1" + kSound, "ISO-8859-15"},
      {"check /missing.xml", "cannot read /missing.xml"},
      {"check /", "cannot read /"},
      {"check --definitionen" + kFaulty + kSound, "fehlerhaft.xml:1: "},
      {"schema other.xsd", "unknown schema: other.xsd"},
      {"check" + kSound + ">/dev/full", "cannot write to standard output"}};
  for (const auto& [arguments, reason] : cases) {
    const CommandRun run(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_THAT(run.errorLines, ElementsAre(AllOf(StartsWith("tamo: "), HasSubstr(reason))));
  }
}

TEST(Command, OutlivesAnExceptionOfThePlugin) {
  const TemporaryDirectory files;
  const CommandRun run("check --ergebnis " + files.write("ergebnis.xml", "<broken") + kSound);
  EXPECT_EQ(run.status, 2);
  // The first line is the plugin's log message, the second the program's report after it caught
  // the exception.
  EXPECT_THAT(run.errorLines, ElementsAre("Fehler beim Einlesen des Ergebnis-XML-Dokuments",
                                          "tamo: the request failed: Fehler beim Einlesen des XML-Dokuments"));
}

}  // namespace
}  // namespace tamo::test
