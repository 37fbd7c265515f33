/*
 * Sends damaged, oversized and misleading filings to the plugin and expects a definite answer in
 * reasonable time. The inputs are built from the sound example by with, before and edited.
 * expectCodes runs its cases one after another on the same service, so an earlier case must not
 * spoil a later one. Other tests measure heap use, watch for file access and pass in damaged
 * result documents.
 */
#include <algorithm>
#include <ctime>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "host/api/IEinstellungen.h"
#include "tests/e2e/Outcome.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Case {
  const char* name;
  std::string text;
  int code;
};

class HostileInput : public testing::Test {
 protected:
  /// The sound filing with another content in the first element of that name.
  std::string with(const std::string& element, const std::string& content) const {
    std::string text = sound;
    // Looks for the opening tag without attributes and begins behind its bracket; the element must
    // occur in that form.
    const std::size_t begin = text.find('>', text.find('<' + element + '>')) + 1;
    return text.replace(begin, text.find("</" + element + '>') - begin, content);
  }
  std::string before(const std::string& place, const std::string& text) const {
    return edited(sound, place, text + place);
  }

  void expectCodes(std::initializer_list<Case> envelopes) const {
    // Far more than an unoptimised build needs, and far less than quadratic work on these sizes.
    constexpr std::clock_t kPatience = 15 * CLOCKS_PER_SEC;
    for (const auto& [name, envelope, code] : envelopes) {
      // clock counts the processor time of this process, so waiting for other programs does not
      // use up the limit.
      const std::clock_t start = std::clock();
      const Outcome outcome = run(*service, {envelope, host::checkAndPrint});
      EXPECT_LT(std::clock() - start, kPatience) << name;
      EXPECT_EQ(outcome.code, code) << name;
      EXPECT_TRUE(isSound(outcome, envelope)) << name;
      // remove reports whether the file existed, so a PDF must be there exactly when the filing
      // was accepted; it also clears the way for the next case.
      EXPECT_EQ(std::filesystem::remove(files / "ustva.pdf"), outcome.accepted()) << name;
    }
  }

  const std::string sound = example("voranmeldung");
  const TemporaryDirectory files;
  const host::Plugin plugin{host::Plugin::besideProgram()};
  // Declared last and thus destroyed first, before the library that made it is released.
  const std::unique_ptr<iface::IQueltoDataProcessingService> service =
      plugin.createDataProcessing(printingInto(files.path()));
};

TEST_F(HostileInput, WhatIsNoXmlInIso885915IsRefused) {
  std::string utf16 = "\xFF\xFE";
  for (const char byte : sound) utf16 += {byte, '\0'};
  // The first case is cut before the last bracket, which leaves the closing tag of the root
  // unfinished.
  expectCodes({{"cut short", sound.substr(0, sound.rfind('>')), iface::XmlReadError},
               {"binary", host::readFile(host::Plugin::besideProgram()).substr(0, 5000), iface::XmlReadError},
               {"UTF-16", utf16, iface::XmlReadError},
               {"byte-order mark", "\xEF\xBB\xBF" + sound, iface::XmlReadError},
               {"second root", sound + "<Quelto/>", iface::XmlReadError},
               {"open comment at the end", sound + "<!-- ", iface::XmlReadError},
               {"version without digits", edited(sound, "version=\"1.0\"", "version=\"1.\""), iface::XmlReadError},
               {"version with a letter", edited(sound, "version=\"1.0\"", "version=\"1.0x\""), iface::XmlReadError}});
}

TEST_F(HostileInput, MissingPartsAndForeignCharactersGetAnAnswer) {
  // A valid reference in XML, but to a character that ISO-8859-15 cannot hold; the place where it
  // stands decides between a finding and an exception.
  const std::string alpha = "&#x3B1;";
  expectCodes({{"empty payload", with("Nutzdaten", ""), iface::GeneralError},
               {"empty root", with("Nutzdaten", "<Anmeldungssteuern version='201701'/>"), iface::GeneralError},
               {"other root", edited(sound, "Anmeldungssteuern", "Zusatzdaten"), iface::PlausibilityErrors},
               {"no transfer header", edited(sound, "TransferHeader", "Anderes"), iface::PlausibilityErrors},
               {"no block header", edited(sound, "NutzdatenHeader", "Anderes"), iface::Ok},
               {"in a text", with("Name", alpha), iface::PlausibilityErrors},
               {"in an amount, which is quoted", with("Kz81", "&#x1F600;"), iface::PlausibilityErrors},
               {"in the transfer header", with("HerstellerID", alpha), iface::PlausibilityErrors},
               {"in the block header", with("NutzdatenTicket", alpha), kThrown}});
}

TEST_F(HostileInput, SizeTakesNoUndueTime) {
  const std::string tenMegabytes = repeated("1", 10'000'000);
  const std::string longName = repeated("a", 8000);
  std::string manyNames;
  for (int i = 0; i < 20'000; ++i) manyNames += "<K" + std::to_string(i) + "/>";
  // The long name tests paths: 20,000 fields below a name of 8,000 letters would come to 160 MB if
  // each path were written out. Deep nesting is refused as unreadable, whereas a long ticket is
  // accepted.
  expectCodes({{"nesting", before("<Kz35>", repeated("<a>", 100'000) + repeated("</a>", 100'000)), iface::XmlReadError},
               {"repeats", before("<Kz35>", repeated("<Kz35>5</Kz35>", 50'000)), iface::PlausibilityErrors},
               {"unknown fields", before("<Kz35>", manyNames), iface::PlausibilityErrors},
               {"fields under a long name", with("Kz35", '<' + longName + '>' + manyNames + "</" + longName + '>'),
                iface::GeneralError},
               {"long text", with("Name", tenMegabytes), iface::PlausibilityErrors},
               {"long ticket", with("NutzdatenTicket", tenMegabytes), iface::Ok},
               {"digits", with("Kz81", repeated("9", 99'999)), iface::PlausibilityErrors},
               {"stars", with("Kz09", "12345" + repeated("*", 500)), iface::PlausibilityErrors}});
}

TEST_F(HostileInput, AnEndlessValueIsNotSetInType) {
  // A name of this length ends in PlausibilityErrors under checkAndPrint; with these steps
  // printing goes ahead and has to stop at the length.
  const Outcome outcome = run(*service, {with("Name", repeated("1", 10'000'000)), checkAndPrintAnyway});
  EXPECT_EQ(outcome.code, iface::GeneralError);
  EXPECT_THAT(outcome.complaints, testing::Contains(HasSubstr("too long to be printed")));
}

TEST_F(HostileInput, ALongTicketIsNotKeptWithEachOfManyFindings) {
  const std::string envelope =
      edited(with("NutzdatenTicket", repeated("t", 100'000)), "<Kz35>", repeated("<Kz35>5</Kz35>", 2000) + "<Kz35>");
  // Taken after the envelope is built, so that its own size does not count.
  const std::size_t atStart = heapInUse();
  std::size_t most = atStart;
  host::HostContext context;
  // The heap is sampled whenever progress is reported, so the peak is that of those moments.
  context.progress = [&most](auto...) { most = std::max(most, heapInUse()); };
  EXPECT_EQ(check(plugin, envelope, context).fehlerIds().size(), 20U);
  // 2,000 findings with a copy of the 100,000-byte ticket each would take 200 MB, ten times the
  // limit.
  EXPECT_LT(most - atStart, 20'000'000U);
}

TEST_F(HostileInput, NoEntityIsExpandedAndNoFileOpened) {
  const std::string secret = files.write("secret", "Name");
  // Non-blocking, so that the read at the end returns -1 at once if nothing was opened.
  const int watch = inotify_init1(IN_NONBLOCK);
  // Set up after the file was written, or the test's own access would count.
  ASSERT_GE(inotify_add_watch(watch, secret.c_str(), IN_OPEN), 0);

  const auto declaring = [&](const std::string& entities) {
    return edited(with("Name", "&z;"), "<Quelto ", "<!DOCTYPE Quelto [" + entities + "]><Quelto ");
  };
  std::string bomb = "<!ENTITY a 'a'>";
  // Each entity holds ten references to the one before: b is 10 letters, c is 100, and z would be
  // 10 to the power of 25.
  for (char name = 'a'; name < 'z'; ++name) {
    bomb += std::string("<!ENTITY ") + static_cast<char>(name + 1) + " '" + repeated(std::string{'&', name, ';'}, 10) +
            "'>";
  }
  const std::string schema =
      "xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:schemaLocation='urn:a " + secret + "' ";
  // Name refers to z, so the first two cases would have to expand it. The schema locations are
  // mere hints and must be ignored, hence Ok.
  expectCodes({{"bomb", declaring(bomb), iface::XmlReadError},
               {"external entity", declaring("<!ENTITY z SYSTEM '" + secret + "'>"), iface::XmlReadError},
               {"external DTD", before("<Quelto ", "<!DOCTYPE Quelto SYSTEM '" + secret + "'>"), iface::XmlReadError},
               {"schemas", edited(before("art=", schema), "<Quelto ", "<Quelto " + schema), iface::Ok}});

  inotify_event event{};
  EXPECT_EQ(read(watch, &event, sizeof event), -1) << "the file was opened";
  close(watch);
}

TEST_F(HostileInput, ADamagedIncomingResultDocumentIsLeftAsItIs) {
  const std::string earlier = check(plugin, example("fehlerhaft")).ergebnis;
  for (const std::string& damaged :
       {earlier.substr(0, earlier.size() - 1), earlier + '\0', edited(earlier, "ISO-8859-15", "UTF-8"),
        edited(earlier, "<Text>", "<Text>&#x3B1;"), "<!DOCTYPE a [<!ENTITY e 'x'>]><a/>" + std::string(),
        repeated("<a>", 100'000) + repeated("</a>", 100'000)}) {
    const Outcome outcome = run(*service, {.envelope = sound, .steps = host::checkAndPrint, .ergebnis = damaged});
    EXPECT_EQ(outcome.code, kThrown) << damaged.substr(0, 200);
    // A plain comparison keeps documents of up to 700,000 bytes out of the failure message.
    EXPECT_TRUE(outcome.ergebnis == damaged);
  }
  EXPECT_THAT(filesIn(files.path()), IsEmpty());
}

TEST_F(HostileInput, ABarredPatternThatIsNoPatternEndsTheRequest) {
  const std::string builtIn = host::readFile(TAMO_SOURCE_DIR "/host/services/definitionen.ini");
  // 500 open brackets are within the length limit and fail as a pattern; 100,000 exceed the limit
  // itself.
  const std::pair<std::string, const char*> cases[] = {{repeated("(", 500), "Negativmuster"},
                                                       {repeated("(", 100'000), "gesperrt: longer than"}};
  for (const auto& [pattern, reason] : cases) {
    const std::string file =
        files.write("d.ini", edited(builtIn, "[Land Bayern]", "[Land Bayern]\ngesperrt = " + pattern));
    const CommandRun command("check --definitionen " + file + " '" + examplePath("voranmeldung") + "'");
    EXPECT_EQ(command.status, 2) << reason;
    EXPECT_THAT(command.errorLines, testing::Contains(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace tamo::test
