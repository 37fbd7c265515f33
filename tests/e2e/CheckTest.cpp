/*
 * Loads the built plugin and checks whole envelopes with it, comparing the result code, the result
 * document and the findings in it. The inputs are the examples, changed through edited where a
 * fault is wanted; it throws if the text to replace is missing, so an altered example cannot go
 * unnoticed. Further tests read the transfer header alone and look at the library itself, its
 * exports and its unloading.
 */
#include <cstdlib>
#include <tuple>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/api/ResultCode.h"
#include "host/cli/Request.h"
#include "host/services/DefinitionsdatenService.h"
#include "tests/e2e/Outcome.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Check : public testing::Test {
 protected:
  const host::Plugin plugin{host::Plugin::besideProgram()};
  const std::string voranmeldung = example("voranmeldung");
};

TEST_F(Check, AcceptsTheSoundExamples) {
  for (const char* name : {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "sammellieferung"}) {
    const Outcome outcome = check(plugin, example(name));
    EXPECT_EQ(outcome.code, iface::Ok) << name << outcome.ergebnis;
    // One Erfolg element with empty text, as against none at all for a faulty filing.
    EXPECT_THAT(valuesAt(outcome.ergebnis, "/TamoBearbeiteVorgang/Erfolg"), ElementsAre("")) << name;
  }
}

TEST_F(Check, NamesTheFieldsOfTheFaultyExample) {
  const Outcome outcome = check(plugin, example("fehlerhaft"));
  const std::string fall = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";
  EXPECT_EQ(outcome.code, iface::PlausibilityErrors);
  EXPECT_THAT(valuesAt(outcome.ergebnis, "//Feldidentifikator"),
              testing::UnorderedElementsAre(fall + "Steuernummer", fall + "Kz81", fall + "Kz35"));
  EXPECT_THAT(valuesAt(outcome.ergebnis, "//Erfolg"), IsEmpty());
}

TEST_F(Check, VerifiesAndShowsATaxNumberOfEachState) {
  const std::tuple<const char*, std::string, const char*> samples[] = {
      {"Baden-Württemberg", "2893081508152", "93815/08152"},
      {"Bayern", "9181081508155", "181/815/08155"},
      {"Berlin", "1121081508150", "21/815/08150"},
      {"Brandenburg", "3048081508155", "048/815/08155"},
      {"Bremen", "2475081508152", "75 815 08152"},
      {"Hamburg", "2202081508156", "02/815/08156"},
      {"Hessen", "2613081508153", "013 815 08153"},
      {"Mecklenburg-Vorpommern", "4079081508151", "079/815/08151"},
      {"Niedersachsen", "2324081508151", "24/815/08151"},
      {"Nordrhein-Westfalen", "5133081508159", "133/8150/8159"},
      {"Rheinland-Pfalz", "2722081508154", "22/815/08154"},
      {"Saarland", "1010081508182", "010/815/08182"},
      {"Sachsen", "3201012312340", "201/123/12340"},
      {"Sachsen-Anhalt", "3101081508154", "101/815/08154"},
      {"Schleswig-Holstein", "2129081508158", "29/815/08158"},
      {"Thüringen", "4151081508156", "151/815/08156"}};
  const host::DefinitionsdatenService definitionen;
  for (const auto& [land, nummer, shown] : samples) {
    // The four-digit recipient is the start of the tax number and has to change with it, or the
    // two would contradict each other: 9181 goes with 9181081508155, 2893 with 2893081508152.
    const std::string envelope = edited(voranmeldung, ">9181<", '>' + nummer.substr(0, 4) + '<');
    const Outcome sound = check(plugin, edited(envelope, "9181081508155", nummer));
    EXPECT_EQ(sound.code, iface::Ok) << land;
    EXPECT_EQ(sound.empfaenger, land);
    // No sample ends in 7, so this spoils the last digit, which the check must notice.
    EXPECT_EQ(check(plugin, edited(envelope, "9181081508155", nummer.substr(0, 12) + '7')).code,
              iface::PlausibilityErrors)
        << land;

    std::string landesform;
    // The form for display is cut from the 13 digits: 9181081508155 loses its first and fifth
    // digit and becomes 181/815/08155.
    EXPECT_EQ(definitionen.konvertiereSteuernummer(nummer, landesform), 0);
    EXPECT_EQ(landesform, shown);
  }
}

TEST_F(Check, ReportsWhatEachStepFinds) {
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"201701", "201601", "170"},
      {"art=\"UStVA\"", "art=\"LStA\"", "150"},
      {">9181<", ">9182<", "80"},
      {"<HerstellerID>12345", "<HerstellerID>54321", "89"},
      {"<Jahr>2017", "<Jahr>2016", "110085047"},
      {"<Kz36>80.00</Kz36>", "", "110085065"},
      {"<Kz09>12345", "<Kz09>12345*a*b*c*d*e", "110085046"}};
  for (const auto& [from, to, id] : faults) {
    const Outcome outcome = check(plugin, edited(voranmeldung, from, to));
    EXPECT_EQ(outcome.code, iface::PlausibilityErrors) << to;
    // One edit must yield exactly one finding, so a follow-up finding from another step would fail
    // the test.
    EXPECT_THAT(outcome.fehlerIds(), ElementsAre(id)) << to;
  }
}

TEST_F(Check, EndsWithoutADocumentWhenTheEnvelopeIsUnusable) {
  const std::string sammlung = example("sammellieferung");
  // These faults prevent the check itself, so a code is returned and no document. Renaming februar
  // to maerz, which another block already carries, makes two tickets equal. The last case gives a
  // block the recipient 1121, whose state does not fit.
  const std::pair<std::string, int> cases[] = {
      {"", iface::XmlReadError},
      {edited(voranmeldung, "ISO-8859-15", "UTF-8"), iface::XmlReadError},
      {edited(voranmeldung, "<Quelto ", "<!DOCTYPE Quelto [<!ENTITY e 'x'>]><Quelto "), iface::XmlReadError},
      {edited(voranmeldung, "DatenTeil", "Daten"), iface::NoDatenTeil},
      {edited(voranmeldung, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), iface::MultipleNutzdaten},
      {edited(sammlung, "februar", "maerz"), iface::DuplicateNutzdatenTicket},
      {edited(sammlung, "februar</NutzdatenTicket>", "februar</NutzdatenTicket><Empfaenger id='F'>1121</Empfaenger>"),
       iface::EmpfaengerBundeslandMismatch}};
  for (const auto& [envelope, code] : cases) {
    const Outcome outcome = check(plugin, envelope);
    EXPECT_EQ(outcome.code, code) << envelope;
    EXPECT_EQ(outcome.ergebnis, "");
  }
}

TEST_F(Check, TellsBlocksApartAndReportsProgress) {
  std::string progress;
  host::HostContext context;
  // Called with a phase, the blocks done and their total; the collected text shows phase 10
  // finishing for all three blocks before phase 30 starts.
  context.progress = [&progress](int phase, unsigned current, unsigned total) {
    progress += util::format(20, "%d:%u/%u ", phase, current, total);
  };
  const Outcome outcome = check(plugin, edited(example("sammellieferung"), "<Kz81>9000", "<Kz81>09000"), context);
  // The leading zero is a fault in one of the three blocks, and the finding must name that block's
  // ticket.
  EXPECT_THAT(valuesAt(outcome.ergebnis, "//Nutzdatenticket"), ElementsAre("februar"));
  EXPECT_EQ(progress, "10:0/3 10:1/3 10:2/3 10:3/3 30:0/3 30:1/3 30:2/3 30:3/3 ");
}

TEST(TransferHeader, IsReadWhereverItStandsAndHoweverTheEnvelopeEnds) {
  const std::string header = "<TransferHeader><HerstellerID>1&#50;</HerstellerID></TransferHeader>";
  // The reference &#50; stands for the digit 2, so the value reads 12. The broken rest after the
  // header does no harm, but a header that is itself the root is not taken.
  EXPECT_EQ(host::withTransferHeader({}, "<Quelto>" + header + "<broken").hersteller, "12");
  EXPECT_EQ(host::withTransferHeader({}, "<Quelto><DatenTeil/>" + header + "</Quelto>").hersteller, "12");
  EXPECT_EQ(host::withTransferHeader({}, header).hersteller, "");
  EXPECT_EQ(host::withTransferHeader({}, example("voranmeldung")).testmerker, "1");
}

TEST(Library, ExportsSixFunctionsAndNothingElse) {
  const TemporaryDirectory files;
  const std::string library = host::Plugin::besideProgram();
  ASSERT_EQ(std::system(("nm -D --defined-only -j '" + library + "' >" + files / "symbols").c_str()), 0);
  // nm ends its list with a line break, which trim removes so that split yields no empty name.
  EXPECT_THAT(util::split(util::trim(host::readFile(files / "symbols")), "\n"),
              testing::UnorderedElementsAre(
                  "tamo_plugin2_initialize", "tamo_plugin_get_types", "tamo_plugin_get_dataprocessing_service_ustva",
                  "tamo_plugin_get_processinginformation_service_ustva",
                  "tamo_plugin_get_schema_resolver_service_ustva", "tamo_plugin_get_selectlistservice_ustva"));
}

TEST(Library, WorksAgainAfterItWasUnloaded) {
  // The reference needs the process-wide fragment parser.
  const std::string envelope = edited(example("voranmeldung"), ">9181<", ">918&#49;<");
  const std::string library = host::Plugin::besideProgram();
  for (int round = 0; round < 3; ++round) {
    // The temporary Plugin is gone at the end of this statement, which releases the library before
    // the next line looks for it.
    EXPECT_EQ(check(host::Plugin(library), envelope).code, iface::Ok);
    // RTLD_NOLOAD loads nothing and returns null if the library is not in memory.
    ASSERT_EQ(dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr) << "still loaded";
  }
}

}  // namespace
}  // namespace tamo::test
