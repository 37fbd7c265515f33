#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "comp/tamooxa2/results/ErgebnisDokument.h"
#include "comp/tamooxa2/services/BaseResolverService.h"
#include "host/api/ResultCode.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/PluginRegistry.h"
#include "host/services/Vorgang.h"
#include "plugin/ustva/EmbeddedFiles.h"
#include "plugin/ustva/Exports.h"
#include "plugin/ustva/Plugin.h"
#include "tests/support/host/FakeHost.h"
#include "util/Strings.h"

namespace tamo::ustva {
namespace {

using iface::ResultCode;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

/// Empty unless the stream inflates to exactly that size.
std::string inflated(const unsigned char* stream, std::uint32_t streamSize, std::uint32_t size) {
  std::string text(size, '\0');
  uLongf length = size;
  const bool exact =
      uncompress(reinterpret_cast<Bytef*>(text.data()), &length, stream, streamSize) == Z_OK && length == size;
  return exact ? text : "";
}

TEST(Exports, RegisterFourServices) {
  host::PluginRegistry registry;
  ASSERT_TRUE(tamo_plugin2_initialize(&registry));
  const auto& versions = registry.getVersions();
  EXPECT_THAT((std::vector{versions.product, versions.file, versions.minimumHost}),
              ElementsAre("27, 4, 4, 0", "2018, 2, 4, 0", "26.0.0.0"));

  std::vector<std::string> dienste;
  for (const auto& [type, service] : registry.getServices()) {
    EXPECT_EQ(service.pluginName, "UStVA_2017");
    EXPECT_THAT(service.information, IsSupersetOf({Pair("Datenart", "UStVA"), Pair("Veranlagungszeitraum", "2017")}));
    EXPECT_EQ(service.information.contains("Druckvorlage-Information"), type == 2);
    dienste.push_back(std::to_string(type) + ' ' + service.exportName);
  }
  EXPECT_THAT(dienste,
              ElementsAre("1 tamo_plugin_get_selectlistservice_ustva", "2 tamo_plugin_get_dataprocessing_service_ustva",
                          "4 tamo_plugin_get_processinginformation_service_ustva",
                          "7 tamo_plugin_get_schema_resolver_service_ustva"));
  EXPECT_EQ(registry.getServices().at(2).information.at("Druckvorlage-Information"), "2017_UStVA.xml*1.6.9.8.8");

  std::list<int> types = {9};
  tamo_plugin_get_types(&types);
  EXPECT_THAT(types, ElementsAre(9, 2));
}

TEST(Exports, AServiceOwnsItsContextAndKeepsItsProperties) {
  struct Context : iface::IHostContext {
    explicit Context(std::shared_ptr<int> token) : lebt(std::move(token)) {}
    std::shared_ptr<int> lebt;
  };
  const auto token = std::make_shared<int>();
  std::unique_ptr<iface::IProcessingInfoService> service(
      tamo_plugin_get_processinginformation_service_ustva(new Context(token)));
  service->setProperty("isBetaVersion", "true");
  service->setProperty("datenArt", "X");

  std::string werte;
  for (const char* key : {"isBetaVersion", "verfahren", "datenArt", "allowNonAuthenticatedTransmission",
                          "allowAuthenticatedTransmission", "allowPrinting", "unknown"}) {
    std::string wert = "?";
    EXPECT_EQ(service->getProperty(key, wert), key != std::string("unknown"));
    werte += wert + ' ';
  }
  EXPECT_EQ(werte, "false QueltoAnmeldung UStVA false true true ? ");
  service.reset();
  EXPECT_EQ(token.use_count(), 1);
}

TEST(Exports, ResolveSchemasByExactNameAndTheRootOnlyInVersion11) {
  test::FakeHost fake;
  const std::unique_ptr<iface::ISchemaResolverService> service(tamo_plugin_get_schema_resolver_service_ustva(nullptr));
  const unsigned char* daten = nullptr;
  std::uint32_t groesse = 0;
  std::uint32_t komprimiert = 0;
  ASSERT_TRUE(service->resolveSchema("usta_201701.xsd", &daten, &groesse, &komprimiert));
  EXPECT_THAT(inflated(daten, komprimiert, groesse), testing::HasSubstr("usta_SteuerfallCType"));
  EXPECT_FALSE(service->resolveSchema("USTA_201701.XSD", &daten, &groesse, &komprimiert));
  EXPECT_EQ(groesse, 0U);

  std::string wurzel = "?";
  EXPECT_FALSE(service->getRootSchema(wurzel));
  EXPECT_EQ(wurzel, "?");
  EXPECT_STREQ(oxa2::getSchemaNamespaceForContext(nullptr), "Nicht unterstuetzt");
  fake.settings[iface::setting::kFormatVersion] = "11";
  EXPECT_TRUE(service->getRootSchema(wurzel));
  EXPECT_EQ(wurzel, "./quelto11_UStA_201701_extern.xsd");
  EXPECT_STREQ(oxa2::getSchemaNamespaceForContext(nullptr), "http://example.org/queltoxml/schema/v11");
}

TEST(Exports, TheTemplateIsFollowedByAMarkerWithItsTrueSizes) {
  const std::uint32_t groesse = getDruckvorlageInfo().unkomprimierteGroesse;
  EXPECT_THAT(inflated(kDruckvorlage.block, kDruckvorlage.blockSize, groesse), testing::HasSubstr("<tamoprint"));
  EXPECT_EQ(
      std::string(kDruckvorlage.block + kDruckvorlage.compressedSize, kDruckvorlage.block + kDruckvorlage.blockSize),
      "@(#)DruckVorlage|" + std::to_string(kDruckvorlage.compressedSize) + '|' + std::to_string(groesse) +
          "|2017_UStVA.xml" + '\0');
}

struct DataProcessing : testing::Test {
  DataProcessing() { auftrag.hersteller = "12345"; }

  static constexpr const char* kBlock = R"(
    <Nutzdatenblock>
      <NutzdatenHeader version="11"><NutzdatenTicket>A</NutzdatenTicket><Empfaenger id="F">9181</Empfaenger></NutzdatenHeader>
      <Nutzdaten><Anmeldungssteuern art="UStVA" version="201701">
        <DatenLieferant><Name>N</Name><Strasse>S 1</Strasse><PLZ>12345</PLZ><Ort>O</Ort></DatenLieferant>
        <Erstellungsdatum>20170210</Erstellungsdatum>
        <Steuerfall><Dauerfristverlaengerung>
          <Jahr>2017</Jahr><Steuernummer>9181081508155</Steuernummer><Kz09>12345</Kz09>
        </Dauerfristverlaengerung></Steuerfall>
      </Anmeldungssteuern></Nutzdaten>
    </Nutzdatenblock>)";

  /// The sound block under another ticket, with some texts replaced.
  static std::string zweiterBlock(const std::vector<std::pair<const char*, const char*>>& aenderungen) {
    std::string block = util::replaceAll(kBlock, ">A<", ">B<");
    for (const auto& [alt, neu] : aenderungen) block = util::replaceAll(block, alt, neu);
    return block;
  }

  int verarbeite(const std::string& bloecke, iface::IDefinitionsdatenService* definitionsdaten) {
    host::Vorgang vorgang("<Quelto><DatenTeil>" + bloecke + "</DatenTeil></Quelto>", auftrag);
    EXPECT_EQ(service->readNutzdaten(&vorgang, nullptr), ResultCode::Ok);
    const int code = service->process(&vorgang, definitionsdaten, nullptr, &dokument);
    empfaenger = vorgang.getVorgangsdaten()->getEmpfaenger();
    return code;
  }

  /// Ticket and id of each error in the document.
  std::vector<std::string> fehler() const {
    const oxa2::VerarbeitungsErgebnis ergebnis = oxa2::readResult(dokument);
    std::vector<std::string> gefunden;
    gefunden.reserve(ergebnis.getAnzahlFehler());
    for (unsigned i = 0; i < ergebnis.getAnzahlFehler(); ++i) {
      gefunden.push_back(ergebnis.getFehler(i).nutzdatenticket + ergebnis.getFehler(i).fachlicheId);
    }
    return gefunden;
  }

  test::FakeHost fake;
  host::Auftrag auftrag;
  host::DefinitionsdatenService definitionen;
  std::unique_ptr<iface::IQueltoDataProcessingService> service{tamo_plugin_get_dataprocessing_service_ustva(nullptr)};
  std::string dokument;
  std::string empfaenger;
};

TEST_F(DataProcessing, AppendsTheFindingsOfAllStepsToTheIncomingDocument) {
  dokument =
      "<TamoBearbeiteVorgang><FehlerRegelpruefung><FachlicheFehlerId>1</FachlicheFehlerId></FehlerRegelpruefung>"
      "</TamoBearbeiteVorgang>";
  const std::string fehlerhaft = zweiterBlock(
      {{"201701", "2017"}, {"UStVA", "LStA"}, {">9181<", ">9182<"}, {"<Ort>O</Ort>", ""}, {"<Kz09>1", "<Kz09>9"}});
  EXPECT_EQ(verarbeite(kBlock + fehlerhaft, &definitionen), ResultCode::PlausibilityErrors);
  EXPECT_EQ(empfaenger, "Bayern");
  EXPECT_THAT(fehler(), ElementsAre("-1", "B170", "B150", "B80", "B110085078", "B89"));
}

TEST_F(DataProcessing, ComparesRecipientAndMakerInEachKindOfFiling) {
  for (const char* art : {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}) {
    dokument.clear();
    verarbeite(zweiterBlock({{"Dauerfristverlaengerung", art}, {">9181<", ">9182<"}, {"<Kz09>1", "<Kz09>9"}}),
               &definitionen);
    EXPECT_THAT(fehler(), IsSupersetOf({"B80", "B89"})) << art;
  }
}

TEST_F(DataProcessing, AFirstPageRequestSkipsThePlausibilityRules) {
  auftrag.ersteSeiteDruck = true;
  EXPECT_EQ(verarbeite(zweiterBlock({{"<Jahr>2017", "<Jahr>2016"}, {">9181<", ">9182<"}}), &definitionen),
            ResultCode::PlausibilityErrors);
  EXPECT_THAT(fehler(), ElementsAre("B80"));
}

TEST_F(DataProcessing, AFailureLeavesDocumentAndRequestAlone) {
  fake.logLevels = {1, 4};
  dokument = "<vorher/>";
  EXPECT_EQ(verarbeite(kBlock + zweiterBlock({{"\"11\"", "\"10\""}}), &definitionen), 610001866);
  const auto beginn = std::ranges::find(fake.log, "1 Beginne Verarbeitung von UStVA-Verarbeitung");
  EXPECT_THAT(
      std::vector(beginn, fake.log.end()),
      ElementsAre(testing::_, "1 NutzdatenTickets-Checks", "1 Beginne Sammeldaten-Checks",
                  "1 Beginne UStVA-Sammeldaten-Vergleich",
                  R"(4 Die angegebenen Werte "11" und: "10" in NutzdatenHeader/@version sind nicht einheitlich)",
                  "1 Beende UStVA-Sammeldaten-Vergleich, Ergebnis: tamo_fehlercode: [610001866]",
                  "1 Beende Sammeldaten-Checks, Rueckgabe: tamo_fehlercode: [610001866]",
                  "1 Beende Verarbeitung von UStVA-Verarbeitung"));
  EXPECT_EQ(dokument, "<vorher/>");
  EXPECT_EQ(empfaenger, "");

  dokument = "<kaputt>";
  EXPECT_THROW(verarbeite(kBlock, &definitionen), oxa2::XmlError);
}

TEST_F(DataProcessing, AHostWithoutDefinitionsEndsTheRequestWithAClearError) {
  struct OhneFormatierung : host::DefinitionsdatenService {
    iface::IFormatierungsdaten* getFormatierung(int /*landnr*/) const override { return nullptr; }
  } ohneFormatierung;
  EXPECT_EQ(verarbeite(kBlock, &ohneFormatierung), ResultCode::InternalError);
  EXPECT_THAT(fake.log, testing::Contains("4 Aufruf des Validators scheiterte: Die Definitionsdaten liefern keine "
                                          "Formatierung fuer das Land 91"));
  EXPECT_EQ(verarbeite(kBlock, nullptr), ResultCode::InternalError);
  EXPECT_EQ(dokument, "");
}

}  // namespace

}  // namespace tamo::ustva
