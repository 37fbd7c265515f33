/*
 * Checks how printing and checking get along with what surrounds them: files held open, unusable
 * file names, a second load of the library, unloading, memory over many requests and the locale of
 * the process. Most tests call the plugin within the test process, because they look at state that
 * a separate command would take with it; the first one needs a second process and runs the
 * command. Files go to the temporary directory of the fixture, and outcomes are compared by code,
 * by result text or by the bytes of the file.
 */
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <utility>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "tests/e2e/Outcome.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Surroundings : public testing::Test {
 protected:
  /// Loads the plugin for this one request.
  Outcome print(const std::string& envelope, const host::Auftrag& auftrag = {}) const {
    // The service is a temporary of the next statement and is destroyed at its end, before the
    // plugin is. The library must outlive the objects it made.
    const host::Plugin plugin(library);
    return run(*plugin.createDataProcessing(printingInto(files.path())), {envelope, host::checkAndPrint, auftrag});
  }

  const std::string library = host::Plugin::besideProgram();
  const TemporaryDirectory files;
  const std::string voranmeldung = example("voranmeldung");
  const std::string sammlung = example("sammellieferung");
};

TEST_F(Surroundings, NoPdfIsWrittenWhileAnotherProcessHoldsOneOfThemOpen) {
  const std::string older = files.write("ustva_februar.pdf", "older");
  const std::string arguments = "print '" + examplePath("sammellieferung") + "' --data-dir " + files.path();
  {
    // The test process plays the viewer, and the command is the other process. The inner scope
    // closes the file again before the last call.
    const std::ifstream viewer(older);
    const CommandRun command(arguments);
    EXPECT_EQ(command.status, 2);
    EXPECT_THAT(command.errorLines, ElementsAre(HasSubstr(older), HasSubstr("[610501004]")));
    // The files of the other two blocks are missing as well: all targets are tried before the
    // first one is written.
    EXPECT_THAT(filesIn(files.path()), ElementsAre("ustva_februar.pdf"));
    EXPECT_EQ(host::readFile(older), "older");
  }
  // The same arguments succeed once the file is closed, so nothing else stood in the way.
  EXPECT_EQ(CommandRun(arguments).status, 0);
}

// Without `mitDruck` nothing is tried beforehand, so the printout itself meets the fault.
TEST_F(Surroundings, AFailureInTheSecondBlockKeepsTheFirstAndSparesTheThird) {
  std::filesystem::create_directory(files / "out");
  const std::string older = files.write("out/maerz.pdf", "older");
  host::Auftrag auftrag;
  auftrag.pdfDateiname = "out/%t.pdf";
  // The ticket becomes part of the file name through `%t`. One ticket climbs out of the folder,
  // one is an absolute path, and one is longer than the 255 bytes that common file systems allow
  // for a name.
  for (const std::string& ticket : {std::string("../x"), files / "x", repeated("x", 300)}) {
    const Outcome outcome = print(edited(sammlung, "februar", ticket), auftrag);
    EXPECT_EQ(outcome.code, iface::PdfFileNotWritable) << ticket;
    EXPECT_THAT(outcome.complaints, Contains(HasSubstr(ticket)));
    // The third block is sound, but after the failure it is no longer printed, so its older file
    // keeps its content.
    EXPECT_THAT(filesIn(files.path()), ElementsAre("out", "out/januar.pdf", "out/maerz.pdf"));
    EXPECT_THAT(host::readFile(files / "out/januar.pdf"), StartsWith("%PDF-"));
    EXPECT_EQ(host::readFile(older), "older");
  }
}

TEST_F(Surroundings, ASecondInitialisationChangesNothingForAServiceInUse) {
  const host::Plugin first(library);
  const auto service = first.createDataProcessing();
  // The result from before the second load is the yardstick; the service is asked again after that
  // second plugin has come and gone.
  const Outcome before = run(*service, {example("fehlerhaft")});
  {
    const host::Plugin second(library);
    EXPECT_EQ(second.getRegistry().getServices().size(), 4U);
    EXPECT_EQ(check(second, voranmeldung).code, iface::Ok);
  }
  EXPECT_EQ(run(*service, {example("fehlerhaft")}).ergebnis, before.ergebnis);
}

TEST_F(Surroundings, PrintingLeavesThePluginFreeToBeUnloaded) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(print(voranmeldung).code, iface::Ok);
    // With `RTLD_NOLOAD` nothing is loaded: the call returns a handle only if the library is still
    // in memory. The second round shows that it can be loaded and used again.
    ASSERT_EQ(dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr) << "still loaded";
  }
}

TEST_F(Surroundings, AServiceDoesNotGrowWithItsRequests) {
  const host::Plugin plugin(library);
  const auto service = plugin.createDataProcessing(printingInto(files.path()));
  // Each round brings names and values that no cache has seen.
  const auto serve = [&](int first, int last) {
    for (int round = first; round < last; ++round) {
      const std::string word = repeated("w", 40) + std::to_string(round);
      // The word becomes the name of a processing instruction in the ticket and, cut to ten
      // letters and the number, the name of the town. Round 7 has wwwwwwwwww7 there.
      const std::string sound =
          edited(edited(voranmeldung, "maerz", "&amp;<?" + word + "?>"), "Musterstadt", word.substr(30));
      // One request for each way to end: a sound filing, an unknown field, an end tag that no
      // longer matches, and a Greek letter, which ISO-8859-15 lacks. Memory has to be released on
      // the paths of failure too.
      const std::pair<std::string, int> requests[] = {{sound, iface::Ok},
                                                      {edited(sound, "Kz81", word), iface::PlausibilityErrors},
                                                      {edited(sound, "/Kz81", word), iface::XmlReadError},
                                                      {edited(sound, "&amp;<?", "&#x3B1;<?"), kThrown}};
      for (const auto& [envelope, code] : requests)
        ASSERT_EQ(run(*service, {envelope, host::checkAndPrint}).code, code);
    }
  };
  // The first ten rounds fill whatever is kept for good. The next hundred make 400 requests and
  // may add less than 4000, ten for each, so even a small remainder per request is noticed.
  serve(0, 10);
  const std::size_t warm = heapInUse();
  serve(10, 110);
  EXPECT_LT(heapInUse(), warm + 4000);
}

/// German numbers and letters in the C library and in every new stream, for as long as it lives.
class GermanLocale {
 public:
  GermanLocale() {
    // The locale takes ownership of the facet. As this locale has no name, the C library is not
    // switched along with it and needs the call of `setlocale` below.
    std::locale::global(std::locale(std::locale::classic(), new Numbers));
    // If the locale cannot be compiled, the C library keeps its decimal point, and the assertion
    // in the test stops there.
    if (std::system(("localedef -i de_DE -f ISO-8859-15 " + compiled_ / "de").c_str()) != 0) return;
    // The variable is needed just while `setlocale` looks for the compiled files, and it is
    // removed at once.
    setenv("LOCPATH", compiled_.path().c_str(), 1);
    std::setlocale(LC_ALL, "de");
    unsetenv("LOCPATH");
  }
  // The classic locale has a name, so this call resets the C library as well.
  ~GermanLocale() { std::locale::global(std::locale::classic()); }

 private:
  struct Numbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
  };

  TemporaryDirectory compiled_;
};

TEST_F(Surroundings, TheLocaleOfTheProcessChangesNothingAndIsNotChanged) {
  host::Auftrag auftrag;
  auftrag.signiert = true;
  // A fixed time, so that two printouts can be equal byte for byte.
  auftrag.uebermittlungszeitpunkt = "20170407093000";
  const auto everything = [&] {
    EXPECT_EQ(print(voranmeldung, auftrag).code, iface::Ok);
    // The elements in braces are evaluated from left to right, so the PDF is read before the later
    // calls of `print` can touch it.
    return std::vector{host::readFile(files / "ustva.pdf"), print(example("fehlerhaft")).ergebnis,
                       print(edited(voranmeldung, "<Kz35>", repeated("<Kz35>1,5</Kz35>", 12) + "<Kz35>")).ergebnis};
  };
  const auto usual = everything();
  const GermanLocale german;
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_TRUE(everything() == usual);
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

}  // namespace
}  // namespace tamo::test
