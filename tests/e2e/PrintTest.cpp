// `tamo print` with the built-in template.

#include <algorithm>
#include <filesystem>
#include <utility>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/e2e/Outcome.h"
#include "tests/e2e/PdfText.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Each test gets a new fixture and so two new directories, and no test finds a printout that
// another one left. The filing goes to a directory of its own, so that `files` lists what lies at
// the place of output and not the input.
struct Print : testing::Test {
  // The options are appended unquoted at the end, so one string may carry several of them with
  // their values. A second call in the same test writes `filing.xml` again.
  CommandRun run(const std::string& envelope, const std::string& options = "") const {
    return CommandRun("print " + input.write("filing.xml", envelope) + " --data-dir " + output.path() + ' ' + options);
  }

  // For requests that must end in Ok and write to the default name; with `--pdf` the text would
  // have to be read elsewhere. The check of the error lines does not end the test, so the file is
  // read even after a failure.
  PdfText printed(const std::string& envelope, const std::string& options = "") const {
    const CommandRun result = run(envelope, options);
    EXPECT_THAT(result.errorLines, ElementsAre("tamo_fehlercode: [0] Ok")) << result.out;
    return PdfText(output / "ustva.pdf");
  }

  std::set<std::string> files() const { return filesIn(output.path()); }

  TemporaryDirectory input;
  TemporaryDirectory output;
};

std::string element(const std::string& name, const std::string& content) {
  return '<' + name + '>' + content + "</" + name + '>';
}

/// Replaces all from the start of `first` to the end of `last`.
std::string spliced(std::string text, const std::string& first, const std::string& last, const std::string& content) {
  // Both marks must occur, and the first `last` must lie behind `first`, because its search begins
  // at the start of the text. With `<a>1</a><b/>`, `<a>` and `</a>`, begin is 0 and `</a>` is
  // found at 4, so 4 + 4 - 0 = 8 characters give way and `<b/>` stays.
  const std::size_t begin = text.find(first);
  return text.replace(begin, text.find(last) + last.size() - begin, content);
}

/// The amounts in the order of the form; a dot marks those with cents.
const std::vector<std::string> kAmounts = util::split(
    "41 44 49 43 48 81 86 35 36. 77 76 80. 91 89 93 95 98. 94 96. 42 68 60 21 45 46 47. 52 53. 73 74. 78 79. 84 85. "
    "65. 66. 61. 62. 67. 63. 64. 59. 69. 39. 83.",
    " ");

/// Every field at its greatest length; texts are made of the widest letter, and amounts end in their Kennzahl.
std::string longestReturn() {
  const auto texts = [](std::initializer_list<std::pair<const char*, int>> fields) {
    std::string xml;
    for (const auto& [name, length] : fields) xml += element(name, std::string(length, 'W'));
    return xml;
  };
  const std::string address =
      texts({{"Bezeichnung", 50}, {"Name", 60}, {"Vorname", 30}, {"Str", 33}}) + element("Hausnummer", "1234") +
      texts({{"HNrZusatz", 15}, {"Ort", 34}, {"AuslandsPLZ", 13}, {"Land", 20}, {"Telefon", 20}, {"Email", 70}});
  std::string fields = texts({{"Kz23_Begruendung", 180}});
  for (const char* flag : {"Kz10", "Kz22", "Kz23", "Kz26", "Kz29"}) fields += element(flag, "1");
  for (const std::string& amount : kAmounts) {
    const std::string kz = amount.substr(0, 2);
    // Kz41 becomes -9999999999941, thirteen digits, and Kz36, with its dot, -99999999999.36. Kz39
    // alone has no minus. The ending makes each amount unique, so that the test can look up its
    // word by the value.
    fields += element("Kz" + kz, (kz == "39" ? "" : "-") + std::string(11, '9') + amount.substr(2) + kz);
  }
  // The splice removes the amounts of the example along with everything between them, so no field
  // occurs twice.
  std::string xml = spliced(example("voranmeldung"), "<Kz35>", "</Kz86>", fields);
  xml = spliced(xml, "<Name>", "</Ort>",
                texts({{"Name", 45}, {"Strasse", 30}, {"PLZ", 12}, {"Ort", 30}, {"Telefon", 20}, {"Email", 70}}));
  // Adviser and contractor share the same address, which is why its letters count twice in the sum
  // of the test. The client has just a surname and a first name.
  return spliced(xml, "<Unternehmer>", "</Unternehmer>",
                 element("Berater", address) + element("Mandant", texts({{"Name", 60}, {"Vorname", 30}})) +
                     element("Unternehmer", address));
}

TEST_F(Print, ShowsEachKindOfFilingAndOnlyItsBlocks) {
  const struct {
    const char* name;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
  } kinds[] = {
      {"voranmeldung",
       {"Übertragungsprotokoll", "Umsatzsteuer-Voranmeldung Anmeldungszeitraum März 2017 Finanzamt Musterstadt",
        "Steuernummer 181/815/08155", "Übermittelt von: Steuerbüro Weiß Beispielstraße 12 12345 Musterstadt",
        "Im Auftrag von: Bäckerei Müller & Söhne Anna Müller Mühlenweg 7 12345 Musterstadt",
        "Sendedatum: keine Datenübermittlung", "Steuerpflichtige Umsätze zum Steuersatz von 19 Prozent 81 10.000",
        "(§ 25b Abs. 5 UStG) 66 1.234,56", "Seite 1 von 1", "torvak_2017 27.4.4"},
       {"Innergemeinschaftliche Erwerbe", "Sonstige Angaben", "Dauerfrist", "Berichtigte", "Belege"}},
      {"dauerfristverlaengerung",
       {"Antrag auf Dauerfristverlängerung ( §§ 46 bis 48 UStDV) Kalenderjahr 2017", "Ich beantrage die Fristen"},
       {"Sondervorauszahlung", "I. Anmeldung"}},
      {"sondervorauszahlung",
       {"Ich beantrage die Fristen", "II. Berechnung und Anmeldung", "Sondervorauszahlung 2017 38 1.200",
        "Bei Rückfragen wenden Sie sich bitte an: Steuerberaterin Weiß", "Bäckerei Müller"},
       {"12345*", "Im Auftrag von:", "I. Anmeldung"}},
  };
  // Each round prints to the same `ustva.pdf`, and the text is read before the next round replaces
  // it. The absent texts matter as much as the shown ones: they prove that a block without values
  // leaves no heading behind.
  for (const auto& [name, shown, absent] : kinds) {
    const PdfText pdf = printed(example(name));
    for (const char* text : shown) EXPECT_THAT(pdf.all, HasSubstr(text)) << name;
    for (const char* text : absent) EXPECT_THAT(pdf.all, Not(HasSubstr(text))) << name;
  }
}

TEST_F(Print, ShowsTheMarksAndTheExplanationOfTheSisterFilings) {
  // The text takes the place of the end tag of Kz09 and therefore begins with that tag; without it
  // the filing would not be well-formed.
  const std::string explained = "</Kz09>" + element("Kz23", "1") + element("Kz23_Begruendung", "Neugründung");
  const char* const shown = "berücksichtigen 23 1 Ergänzende Angaben zur Steueranmeldung Neugründung ";

  const PdfText extension = printed(edited(example("dauerfristverlaengerung"), "</Kz09>", explained));
  EXPECT_THAT(extension.all, HasSubstr(shown));
  // The block's first field is hidden, yet the table keeps its 2 mm from the text above.
  EXPECT_GT(extension.word("Über").top - extension.word("verlängern.").bottom, 2 * 72 / 25.4 + 3);

  // The marks follow the explanation in the filing, while the checks below look for each text by
  // itself and so demand no order among them on the page.
  const std::string marks = element("Kz10", "1") + element("Kz26", "1") + element("Kz29", "1");
  EXPECT_THAT(printed(edited(example("sondervorauszahlung"), "</Kz09>", explained + marks)).all,
              AllOf(HasSubstr("Berichtigte Anmeldung 10 1 "), HasSubstr("ist abgetreten 29 1 "),
                    HasSubstr("dieses Jahres widerrufen 26 1 "), HasSubstr(shown)));
}

TEST_F(Print, PrintsAFilingThatHasOnlyHints) {
  // The year 9999 yields hints but no errors. The exit status is then 0 and the PDF is written,
  // yet the code is not Ok, so `printed` with its check for Ok would not fit here.
  const CommandRun result = run(edited(example("voranmeldung"), "<Jahr>2017", "<Jahr>9999"), "--ohne-fehler");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.errorLines, ElementsAre("tamo_fehlercode: [610001003] HintsOnly"));
  EXPECT_THAT(valuesAt(result.out, "//Hinweis"), Not(IsEmpty()));
  EXPECT_THAT(PdfText(output / "ustva.pdf").all, HasSubstr("März 9999"));
}

TEST_F(Print, StampsTheCircumstancesOfTheRequest) {
  // An option appears twice where it causes two texts. The last entry has no option at all,
  // because the mark of a test case is printed unless `--testmerker 0` turns it off.
  const std::pair<const char*, const char*> stamps[] = {
      {"--vorschau", "*** Entwurf ***"},
      {"--vorschau", "Ausdruck - nicht für das Finanzamt -"},
      {"--signiert", "Ausdruck - nicht für das Finanzamt -"},
      {"--zeitpunkt 20170115093005", "Sendedatum: 15.01.2017 / 09:30:05 Uhr"},
      {"--hashcode 0A1B2C", "0A1B2C"},
      {"--fusstext Kopie", "Kopie"},
      {"", "*** Testfall ***"},
  };
  // Slanted text is read back letter by letter.
  const auto dense = [](const std::string& text) { return util::removeChars(text, " "); };
  // The counterpart for all stamps, with the test mark off as well. Without it, a text that stands
  // on every printout would pass as the effect of an option.
  const std::string plain = dense(printed(example("voranmeldung"), "--testmerker 0").all);
  for (const auto& [option, text] : stamps) {
    EXPECT_THAT(dense(printed(example("voranmeldung"), option).all), HasSubstr(dense(text))) << option;
    EXPECT_THAT(plain, Not(HasSubstr(dense(text))));
  }
  // The first value is too short, the second names 29 February in a year that is no leap year, and
  // the third has the hour 24. The refusal must be the sole error line, without a result code
  // after it.
  for (const std::string time : {"2017", "20170229093005", "20170115240000"}) {
    EXPECT_THAT(run(example("voranmeldung"), "--zeitpunkt " + time).errorLines, ElementsAre(HasSubstr("YYYYMMDD")));
  }
}

TEST_F(Print, TakesValuesLiterally) {
  // The name contains the notation of placeholders, a backslash before one of them, parentheses
  // and the euro sign. It must come out character for character, neither replaced nor unescaped.
  const std::string name = "${k_belege} \\${haru.seitennummer} (€)";
  EXPECT_THAT(printed(edited(example("voranmeldung"), "Steuerbüro Weiß", name)).all, HasSubstr(name));
}

TEST_F(Print, LosesAndOverlapsNothingOfTheLongestReturn) {
  const PdfText pdf = printed(longestReturn(), "--hashcode 0A1B2C --fusstext " + std::string(400, 'F'));
  // Three pages are the least that have a first, a middle and a last one, which the checks of the
  // footer and the hash code tell apart.
  ASSERT_GT(pdf.pages.size(), 2U);
  for (std::size_t i = 0; i < pdf.pages.size(); ++i) {
    const std::string& page = pdf.pages[i];
    EXPECT_THAT(page, HasSubstr("Seite " + std::to_string(i + 1) + " von " + std::to_string(pdf.pages.size())));
    // Other words on the page contain an F too, so 400 is a lower bound. A footer that was cut off
    // would fall below it.
    EXPECT_GE(std::ranges::count(page, 'F'), 400);
    // The hash code belongs on the last page and on no other.
    EXPECT_EQ(page.find("0A1B2C") != std::string::npos, i + 1 == pdf.pages.size());
  }
  EXPECT_THAT(pdf.pages[0], AllOf(HasSubstr("Berichtigte Anmeldung 10 1 "), HasSubstr("Belege 22 1 ")));

  // Each search starts where the previous amount was found, so the amounts must follow one another
  // in the order of `kAmounts`, across page breaks too.
  std::size_t position = 0;
  for (const std::string& amount : kAmounts) {
    const std::string kz = amount.substr(0, 2);
    std::string value = kz == "39" ? "" : "-";
    value.append(amount == kz ? "9.999.999.999.9" : "99.999.999.999,").append(kz);
    position = pdf.all.find(util::format(40, " %s %s ", kz.c_str(), value.c_str()), position);
    ASSERT_NE(position, std::string::npos) << kz;
    const PdfText::Word& word = pdf.word(value);
    // The amounts are aligned on the right, at one edge on odd pages and at another on even ones,
    // with half a point of tolerance.
    EXPECT_NEAR(word.right, word.page % 2 == 1 ? 540.9 : 529.5, 0.5) << kz;
  }

  // Starts at 1 because each word is compared with the one before it. A different `top` means that
  // the line was broken between the two.
  for (std::size_t i = 1; i < pdf.words.size(); ++i) {
    const PdfText::Word& before = pdf.words[i - 1];
    const bool leadsANumber = before.text.ends_with("§") || before.text == "Abs.";
    EXPECT_FALSE(leadsANumber && pdf.words[i].top != before.top) << before.text << " is parted from its number";
  }

  // Supplier, two addresses, the explanation, and the client's name on each page.
  std::size_t letters = 0;
  for (const PdfText::Word& word : pdf.words) {
    // Long runs of W may be wrapped into several words, so letters are added up instead of
    // comparing words. One lost letter already changes the sum.
    if (word.text.find_first_not_of('W') == std::string::npos) letters += word.text.size();
    // An A4 page measures about 595 by 842 points, so these limits keep 45 points free at the
    // sides and 15 at the top and bottom.
    EXPECT_TRUE(word.left > 45 && word.right < 550 && word.top > 15 && word.bottom < 827) << word.text;
    // The inner loop stops at the word itself, so each pair is compared once. Two words from 100
    // to 150 and from 140 to 200 share min(150, 200) - max(100, 140) = 10 points across; they
    // collide if they also share some height. Words that merely touch give 0 and pass.
    for (const PdfText::Word* other = pdf.words.data(); other != &word; ++other) {
      const double across = std::min(word.right, other->right) - std::max(word.left, other->left);
      const double down = std::min(word.bottom, other->bottom) - std::max(word.top, other->top);
      ASSERT_FALSE(word.page == other->page && across > 0 && down > 0) << word.text << " on " << other->text;
    }
  }
  // The supplier has 45 + 30 + 12 + 30 + 20 + 70 = 207 letters, an address 50 + 60 + 30 + 33 + 15
  // + 34 + 13 + 20 + 20 + 70 = 345, and the client 60 + 30 = 90. Three pages would make 1347.
  EXPECT_EQ(letters, 207 + 2 * 345 + 180 + 90 * pdf.pages.size());

  EXPECT_EQ(run(longestReturn(), "--erste-seite").status, 0);
  EXPECT_THAT(PdfText(output / "ustva.pdf").pages, ElementsAre(HasSubstr("Seite 1 von ")));
}

TEST_F(Print, WritesOneFileForEachBlockAndNoneForAFaultyFiling) {
  // The faulty filing comes first, while the directory is still empty, so that a file written for
  // it would be seen.
  const CommandRun faulty = run(example("fehlerhaft"));
  EXPECT_EQ(faulty.status, 1);
  EXPECT_THAT(valuesAt(faulty.out, "//FehlerRegelpruefung"), Not(IsEmpty()));
  EXPECT_THAT(files(), IsEmpty());

  // `%t` stands for the ticket of each block, which gives every block a file name of its own.
  EXPECT_EQ(run(example("sammellieferung"), "--pdf %t.pdf").status, 0);
  EXPECT_THAT(files(), UnorderedElementsAre("januar.pdf", "februar.pdf", "maerz.pdf"));
  EXPECT_THAT(PdfText(output / "februar.pdf").all, AllOf(HasSubstr("Februar 2017"), Not(HasSubstr("Januar"))));
}

TEST_F(Print, ReplacesAnOlderFileOnlyWithAWholeOne) {
  const std::string older = output.write("older.pdf", "older");
  fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write);
  // The target is a link to a file with narrow permissions. Writing must go through the link and
  // keep both the link and the permissions.
  fs::create_symlink(older, output / "ustva.pdf");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{4096, usual.rlim_max};
  // The command inherits the limit and fails in the middle of writing. `run` also writes
  // `filing.xml` under it, so the envelope must fit into 4096 bytes. Only the soft limit is
  // lowered, which lets the test raise it again afterwards.
  setrlimit(RLIMIT_FSIZE, &small);
  const CommandRun cutShort = run(example("voranmeldung"));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(cutShort.status, 2);
  EXPECT_THAT(cutShort.errorLines, AllOf(Contains(HasSubstr("File too large")), Contains(HasSubstr("[610501004]"))));
  EXPECT_EQ(host::readFile(older), "older");
  // No partial or temporary file may remain beside the two.
  EXPECT_THAT(files(), UnorderedElementsAre("older.pdf", "ustva.pdf"));

  EXPECT_EQ(run(example("voranmeldung")).status, 0);
  EXPECT_THAT(PdfText(older).all, HasSubstr("März 2017"));
  EXPECT_EQ(fs::status(older).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Print, RefusesATargetThatIsNoFile) {
  ASSERT_EQ(mkfifo((output / "pipe").c_str(), S_IRWXU), 0);
  // A missing folder, a pipe and a directory. A plain open of the pipe for writing would wait for
  // a reader, so the command has to recognise it beforehand.
  for (const std::string name : {"missing/ustva.pdf", "pipe", "."}) {
    const CommandRun result = run(example("voranmeldung"), "--pdf " + name);
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_THAT(result.errorLines, Contains(HasSubstr("[610501004]"))) << name;
  }
  EXPECT_TRUE(fs::is_fifo(output / "pipe"));
  EXPECT_THAT(files(), ElementsAre("pipe"));
}

TEST_F(Print, FollowsAChangedTemplate) {
  const std::string vorlage = host::readFile(TAMO_SOURCE_DIR "/plugin/ustva/2017_UStVA.xml");
  const double before = printed(example("voranmeldung")).word("Übertragungsprotokoll").left;
  const std::string changed =
      edited(edited(vorlage, "\"Übertragungsprotokoll\"", "\"Abschrift\""), "inhalt=\"k_uebertragungsprotokoll\"",
             "inhalt='k_uebertragungsprotokoll' xpos='25.4'");
  const PdfText pdf = printed(example("voranmeldung"), "--druckvorlage " + input.write("vorlage.xml", changed));
  // An `xpos` of 25.4 mm is one inch, or 72 points, by which the heading must move to the right of
  // its measured place.
  EXPECT_NEAR(pdf.word("Abschrift").left, before + 72, 0.1);
}

}  // namespace
}  // namespace tamo::test
