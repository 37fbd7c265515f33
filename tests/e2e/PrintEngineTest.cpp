// The print engine on small page descriptions of its own, with the example return as data.

#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "host/api/IEinstellungen.h"
#include "host/api/ResultCode.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/IteratorAttendant.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Logger.h"
#include "host/services/PrintEngineFactory.h"
#include "host/services/Vorgang.h"
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/PdfText.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

namespace iface = plugin2::iface;
using namespace print2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Lines of 10 points are 4.3 mm high, so a page holds five.
constexpr const char* kDescription = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<tamoprint>
  <registrierklasse klassenname="XMLHaruDruckZeile" elementname="zeile"/>
  <registrierklasse klassenname="XMLHaruDruckText" elementname="text"/>
  <registrierklasse klassenname="XMLHaruLaufdatenbereich" elementname="bereich"/>
  <konfigurationen>
    <konfiguration klienten="server"/>
    <konfiguration klienten="swhersteller">
      <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
        <variable varname="benutzeKomponenten" varstringwert="properties,witness"/>
      </komponente>
      <komponente name="witness" klassenname="Witness"/>
      <komponente name="properties" klassenname="PropertyPublisherAttendant">
        <variable varname="exportModus" varstringwert="MAPPING"/>
      </komponente>
    </konfiguration>
  </konfigurationen>
  <fixierungen>
    <fixierungsklasse klassenname="Fixation"/>
    <globalevariablen>
      <variable varname="a" varstringwert="A"/>
      <variable varname="b" varstringwert="B"/>
      <variable varname="seite" varstringwert="\${haru.seitennummer}/\${haru.seitengesamt}"/>
      <variable varname="mixed" varstringwert="${a}${unset}|${exported}|${seite}"/>
    </globalevariablen>
    <ausgabe vorlageRef="page"/>
  </fixierungen>
  <laufdaten>
    <vordruck name="form" vorlageRef="none">
      <block vorlageRef="none">
        <statischerinhalt vorlageRef="none"/>
        <block vorlageRef="none">
          <statischerinhalt vorlageRef="none"/>
          <feld id="/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz44" vorlageRef="none"/>
        </block>
        <feld id="/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81" vorlageRef="lines"/>
      </block>
    </vordruck>
  </laufdaten>
  <formatvorlagen>
    <vorlage id="none"/>
    <vorlage id="page"><bereich randOben="20" randUnten="254"/></vorlage>
    <vorlage id="lines">LINES</vorlage>
  </formatvorlagen>
</tamoprint>)";

// The content names a variable and is not the text itself: line("a") prints A, the value that the
// description gives to a.
std::string line(const std::string& variable, const std::string& lineAttributes = "",
                 const std::string& textAttributes = "") {
  return "<zeile " + lineAttributes + "><text fontgroesse='10' inhalt='" + variable + "' " + textAttributes +
         "/></zeile>";
}

// The lines become the template of the field Kz81, so they are drawn because the example return
// has that field.
std::string described(const std::string& lines) { return edited(kDescription, "LINES", lines); }

using Calls = std::vector<std::string>;

// Writes down each callback in the order in which the engine makes it, so that a test can compare
// the whole sequence. The list belongs to the fixture and has to outlive the engine's objects.
struct Witness : IteratorAttendant {
  explicit Witness(Calls& calls) : calls(calls) {}

  // Records the component's name from the description, "witness", and not the name of its class.
  void beginIteration(FormatState*, const Element*) override { calls.push_back(getKomponentenName()); }
  void endIteration(FormatState*, const Element*) override { calls.emplace_back("end"); }
  void beginPrintout(FormatState*, const Element* form, unsigned number) override {
    calls.push_back(form->getTemplate().vordruckName + std::to_string(number));
  }
  void endPrintout(FormatState*, const Element*) override { calls.emplace_back("/form"); }
  void beginBlock(FormatState*, const Element*) override { calls.emplace_back("block"); }
  void endBlock(FormatState*, const Element*) override { calls.emplace_back("/block"); }
  void beginStaticField(FormatState*, const Element*) override { calls.emplace_back("static"); }
  void endStaticField(FormatState*, const Element*) override { calls.emplace_back("/static"); }
  // Needs "properties" ahead of "witness" in benutzeKomponenten. Were the variable not set, the
  // entry would read "Kz?" and the comparison would show it.
  void beginField(FormatState* state, const Element*, DataField* feld) override {
    EXPECT_EQ(findeDataSetService(state)->getAktuellesFeld(), feld);
    // The attendant before this one has published the variable.
    calls.push_back("Kz" + state->getVariables(SCOPE_LOCAL)->getStringVariable("feld.kennzahl").value_or("?"));
  }
  void endField(FormatState*, const Element*) override { calls.emplace_back("/field"); }

  Calls& calls;
};

struct Fixation : FormatFixationExternalClass {
  explicit Fixation(Calls& calls) : calls(calls) {}

  void evaluate(FormatState*, std::vector<std::string>, SimplyTypedMap* konfiguration,
                SimplyTypedMap* exported) override {
    // The description sets this variable only in the case that wants a plug-in to break off the
    // print.
    if (const auto reason = konfiguration->getStringVariable("fail")) throw PrintException(*reason, __FILE__, __LINE__);
    calls.emplace_back("evaluate");
    // The value looks like placeholders on purpose: the variable "mixed" inserts it, and it must
    // come out as it stands, without being replaced a second time.
    exported->setStringVariable("exported", "${b}\\${haru.seitennummer}${haru.seitengesamt}");
    exported->setStringVariable("words", repeated("word ", 7));
  }
  void finalize(FormatState*) override { calls.emplace_back("finalize"); }

  Calls& calls;
};

// Passes the fixture's list to each object it creates, which is why the two classes need an
// allocator of their own instead of a default constructor.
template <class Class>
struct Allocator : ObjectAllocator {
  explicit Allocator(Calls& calls) : calls(calls) {}

  BaseIntrusivePtr<BaseObject> create() const override { return new Class(calls); }

  Calls& calls;
};

struct PrintEngine : testing::Test {
  PrintEngine() {
    // The key is "Allocator" followed by the klassenname, so the description's "Witness" leads
    // here.
    engine->getAllocatorRegistry()->registerAllocator("AllocatorWitness", new Allocator<Witness>(calls));
    engine->getAllocatorRegistry()->registerAllocator("AllocatorFixation", new Allocator<Fixation>(calls));
    context.settings[iface::setting::kDataDir] = output.path();
  }

  // Each call makes a new service after the template is set, so one test can print many
  // descriptions. The log is cleared each time, but the list of calls is not and would grow over
  // several prints.
  int print(const std::string& description) {
    log.clear();
    context.settings[iface::setting::kDruckvorlage] = description;
    const auto service = plugin.createDataProcessing(context);
    host::Vorgang vorgang(example("voranmeldung"), {});
    // Printing takes its data from the Vorgang, so the payload is read into it first; the checks
    // are left out.
    EXPECT_EQ(service->readNutzdaten(&vorgang, nullptr), iface::Ok);
    return service->print(&vorgang, &definitionen, engine.get());
  }

  TemporaryDirectory output;
  // Declared before the engine and so destroyed after it, because the allocators registered there
  // refer to this list.
  Calls calls;
  std::vector<std::string> log;
  // Must follow the log, which its callback fills: members are built in this order and destroyed
  // in reverse.
  host::LogScope logScope{iface::Warn, [this](const std::string& text, int) { log.push_back(text); }};
  host::HostContext context;
  host::DefinitionsdatenService definitionen{host::eingebauteDefinitionen()};
  host::Plugin plugin{host::Plugin::besideProgram()};
  std::unique_ptr<IPrintEngine> engine = host::createPrintEngine();
};

TEST_F(PrintEngine, CallsThePluginBackInOrderAndSkipsEmptyBlocks) {
  // Without any lines the field's template is empty, yet all its callbacks are expected. The inner
  // block holds nothing but Kz44, which the example lacks, so neither that block nor its static
  // content may show up.
  EXPECT_EQ(print(described("")), iface::Ok);
  EXPECT_THAT(calls, ElementsAre("evaluate", "witness", "form1", "block", "static", "/static", "Kz81", "/field",
                                 "/block", "/form", "end", "finalize"));
  // The scope listens from warnings upwards, so this also rules out warnings in a print that
  // succeeded.
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(PrintEngine, LaysLinesOutOnPages) {
  // Makes a line that is placed by page and not in the flow of the others. "2-" means from the
  // second page on, "leere" a page without flowing lines and "L" the last page, as the expected
  // texts show.
  const auto fixed = [](const std::string& variable, const std::string& pages) {
    return line(variable, "istStatischeAusgabe='true' druckbereich='" + pages + "'", "ersetzeSeitenzahlen='true'");
  };
  const std::string a = line("a");
  // Such a line stays with the one after it. With three lines, two headings and a line, the sixth
  // does not fit, so it takes both headings along to page two. Seven headings in a row cannot all
  // stay together and are split into five and two.
  const std::string heading = line("b", "zusammenMit='1'");
  // Spacing counts like lines: 4.3 + 15 + 4.3 mm is 23.6, too much for a page, while five lines
  // take 21.5. A forced new page at the very start leaves no blank page before it. Lines without
  // content still take their room, so the sixth moves on, unless ignoriereKeinInhalt is set. The
  // seven wrapped words take a line each: four join the A on page one, three follow.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {repeated(a, 6), {"A A A A A ", "A "}},
      {repeated(a, 3) + heading + a, {"A A A B A "}},
      {repeated(a, 3) + heading + heading + a, {"A A A ", "B B A "}},
      {repeated(heading, 7), {"B B B B B ", "B B "}},
      {a + line("b", "platzDavor='15'"), {"A ", "B "}},
      {line("a", "platzDanach='15'") + line("b"), {"A ", "B "}},
      {repeated(line("a", "neueSeite='true'"), 2), {"A ", "A "}},
      {a + repeated(line("unset"), 4) + a, {"A ", "A "}},
      {repeated(line("unset", "", "ignoriereKeinInhalt='true'"), 5) + a, {"A "}},
      {a + line("words", "", "breite='12' textumbruch='true'"), {"A word word word word ", "word word word "}},
      {fixed("seite", "2-") + repeated(a, 6), {"A A A A A ", "2/2 A "}},
      {fixed("b", "leere") + fixed("seite", "L") + a + line("a", "nichtVorSeite='3'"), {"A ", "B ", "3/3 A "}},
      {fixed("mixed", "1"), {"A|${b}\\${haru.seitennummer}${haru.seitengesamt}|1/1 "}},
  };
  for (const auto& [lines, pages] : cases) {
    // Has to end the test on failure, since all cases write the same file and the next line would
    // read the PDF of the case before.
    ASSERT_EQ(print(described(lines)), iface::Ok) << lines;
    EXPECT_EQ(PdfText(output / "ustva.pdf").pages, pages) << lines;
  }
}

TEST_F(PrintEngine, NamesTheFaultOfADamagedDescription) {
  const std::string sound = described(line("a"));
  // Each copy doubles the value of a, so ten make 1024 characters and all 64 would make 2 to the
  // power of 64. The engine has to give up on the length before it runs out of memory.
  const std::string doubling = "<variable varname='a' varstringwert='${a}${a}'/>";
  // Each case changes one thing in a description that prints, and the text beside it must appear
  // in the log. The 36 is the line of the field Kz81 in kDescription, so adding or removing a line
  // above it changes that number. Text of 100 points is about 43 mm high and fits on no page,
  // however many are begun, which is what the page limit ends.
  const std::pair<std::string, const char*> cases[] = {
      {"missing-file.xml", "template, line 1: "},
      {sound.substr(0, sound.size() / 2), "template, line "},
      {sound + '\0' + "junk", "NUL"},
      {edited(sound, "<tamoprint>", "<!DOCTYPE tamoprint [<!ENTITY a 'b'>]><tamoprint>"), "DTD"},
      {described(repeated("<zeile>", 100'000)), "nested too deeply"},
      {edited(sound, "laufdaten>", "daten>"), "<laufdaten> is missing"},
      {edited(sound, "\"Witness\"", "\"Nobody\""), "unknown class Nobody"},
      {edited(sound, "\"Witness\"", "\"Fixation\""), "Fixation cannot be used"},
      {edited(sound, "XMLHaruDruckText", "XMLHaruBild"), "unknown class XMLHaruBild"},
      {edited(sound, "id=\"lines\"", "id=\"other\""), "line 36: <feld>: vorlageRef cannot be \"lines\""},
      {edited(sound, "\"254\"", "\"290\""), "leave no room"},
      {edited(sound, "</globalevariablen>", repeated(doubling, 64) + "</globalevariablen>"), "too long"},
      {edited(sound, "\"Fixation\"/>",
              "'Fixation'><variable varname='fail' varstringwert='Abbruch'/></fixierungsklasse>"),
       "Printing failed: Abbruch"},
      {described("<bild/>"), "no class is registered"},
      {described(line("a", "ypos='nan'")), "ypos cannot be"},
      {described(line("a", "druckbereich='0'")), "druckbereich cannot be"},
      {described(line("a", "", "breite='0' textumbruch='true'")), "does not fit"},
      {described("<zeile><text inhalt='a' fontgroesse='100'/></zeile>"), "more than 1000 pages"},
  };
  // Stands where the print would write, to show that a failed print leaves an existing PDF
  // untouched.
  const std::string older = output.write("ustva.pdf", "older");
  for (const auto& [description, reason] : cases) {
    EXPECT_EQ(print(description), iface::GeneralError) << reason;
    EXPECT_THAT(log, Contains(HasSubstr(reason)));
    EXPECT_EQ(host::readFile(older), "older") << reason;
  }
  // The same engine has been through all the failures and must still print.
  EXPECT_EQ(print(sound), iface::Ok);
}

TEST_F(PrintEngine, NeedsAFileName) {
  // The fixture sets the folder for every test; without it there is no path to write to, which has
  // a result code of its own and not the general one.
  context.settings.erase(iface::setting::kDataDir);
  EXPECT_EQ(print(described("")), iface::PdfFileNotWritable);
  EXPECT_THAT(log, Contains(HasSubstr("has no name")));
}

TEST(BuiltInTemplate, HasItsWholeStructure) {
  const std::string vorlage = host::readFile(TAMO_SOURCE_DIR "/plugin/ustva/2017_UStVA.xml");
  // The numbers describe the template as it stands, so whoever adds or removes such an element
  // there has to adjust its entry. A path with // counts at any depth, the first one only directly
  // below the root.
  const std::pair<const char*, std::size_t> counts[] = {
      {"/tamoprint/registrierklasse", 11},
      {"//konfiguration/komponente", 6},
      {"//fixierungsklasse/variable", 12},
      {"//globalevariablen/variable", 35},
      {"//ausgabe", 20},
      {"//statischerinhalt", 19},
      {"//feld", 59},
      {"//feld/textvariable", 57},
      {"//formatvorlagen/vorlage", 43},
      {"//bedingtevorlage", 14},
  };
  for (const auto& [path, count] : counts) EXPECT_EQ(valuesAt(vorlage, path).size(), count) << path;
}

}  // namespace
}  // namespace tamo::test
