#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "comp/tamooxa2/daten/OXANutzdatenListe.h"
#include "comp/tamooxa2/print/PrintUtils.h"
#include "host/services/Vorgang.h"
#include "plugin/ustva/UStVADataProcessingService.h"
#include "plugin/ustva/UStVAVorbereitung.h"
#include "tests/support/Drucklauf.h"
#include "tests/support/TemporaryDirectory.h"

namespace tamo::ustva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kEingebaut = "<?xml version='1.0'?><eingebaut/>";

/// Notes what it is asked to print.
struct Engine : print2::IPrintEngine, print2::IAllocatorRegistry {
  int print(iface::IVorgang*, iface::IPrintDaten* daten, const std::string& seitenbeschreibung, bool mehrere,
            int) override {
    vorlage = seitenbeschreibung;
    drucke.push_back(std::to_string(daten->getNutzdatenblockIndex()) + "/" +
                     std::to_string(daten->getAnzahlNutzdatenbloecke()) + (mehrere ? " mehrere " : " ") +
                     daten->getPdfDateiname());
    return drucke.size() == 2 ? zweiterDruck() : 0;
  }
  IAllocatorRegistry* getAllocatorRegistry() override { return this; }
  void registerAllocator(const char* name, print2::ObjectAllocator* allocator) override {
    allocators[name].reset(allocator);
  }

  template <typename Klasse>
  bool erzeugt(const std::string& name) const {
    return boost::dynamic_pointer_cast<Klasse>(allocators.at("Allocator" + name)->create()) != nullptr;
  }

  std::function<int()> zweiterDruck = [] { return 0; };
  std::map<std::string, std::unique_ptr<print2::ObjectAllocator>> allocators;
  std::string vorlage;
  std::vector<std::string> drucke;
};

struct PrintDriver : testing::Test {
  PrintDriver() {
    uLongf laenge = gepackt.size();
    compress(gepackt.data(), &laenge, reinterpret_cast<const Bytef*>(kEingebaut.data()), kEingebaut.size());
    host.settings = {{iface::setting::kDataDir, "/daten"}, {iface::setting::kDruckvorlage, ""}};

    auto liste = std::make_unique<oxa2::OXANutzdatenListe>();
    for (const char* ticket : {"A", "B", "C"}) {
      auto block = std::make_shared<oxa2::OXADaten>("");
      block->setNutzdatenTicket(ticket);
      liste->add(block);
    }
    vorgang.setNutzdaten(liste.release());
  }

  int print() {
    return UStVADataProcessingService(nullptr, gepackt.data(), gepackt.size(), &info, nullptr)
        .print(&vorgang, nullptr, &engine);
  }

  std::string vorlageBei(const std::string& einstellung) {
    host.settings[iface::setting::kDruckvorlage] = einstellung;
    EXPECT_EQ(print(), 0);
    return engine.vorlage;
  }

  test::Protokoll host;
  /// Longer than the stream, like the real block with its marker.
  std::vector<unsigned char> gepackt = std::vector<unsigned char>(100);
  DruckvorlageInfo info{"1", "UStVA", "2017", "vorlage.xml", kEingebaut.size()};
  host::Vorgang vorgang{"", {}};
  Engine engine;
};

TEST_F(PrintDriver, StampsTheRequestRegistersItsClassesAndPrintsEveryBlock) {
  EXPECT_EQ(print(), 0);
  EXPECT_EQ(vorgang.getPluginName(), "torvak_2017");
  EXPECT_EQ(vorgang.getPluginVersion(), "27, 4, 4, 0");
  EXPECT_TRUE(engine.erzeugt<UStVAVorbereitung>("UStVAVorbereitung"));
  EXPECT_TRUE(engine.erzeugt<print2::BasicIteratorAttendant>("BasicIteratorAttendant"));
  EXPECT_TRUE(engine.erzeugt<print2::PropertyPublisherAttendant>("PropertyPublisherAttendant"));
  EXPECT_TRUE(engine.erzeugt<print2::Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt"));
  EXPECT_THAT(engine.drucke, ElementsAre("0/3 mehrere /daten/ustva_A.pdf", "1/3 mehrere /daten/ustva_B.pdf",
                                         "2/3 mehrere /daten/ustva_C.pdf"));
  EXPECT_THAT(host.fehler(), IsEmpty());
}

TEST_F(PrintDriver, TheFirstBlockAloneIsPrintedLikeASingleOne) {
  const std::string vorlage;
  EXPECT_EQ(oxa2::PrintUtils::printNutzdaten(nullptr, &vorgang, &engine, nullptr, &vorlage, nullptr, true), 0);
  EXPECT_THAT(engine.drucke, ElementsAre("0/1 /daten/ustva.pdf"));
}

TEST_F(PrintDriver, StopsAtTheFirstFailureWithItsCode) {
  engine.zweiterDruck = [] { return 610501004; };
  EXPECT_EQ(print(), 610501004);
  EXPECT_EQ(engine.drucke.size(), 2U);
  EXPECT_THAT(host.fehler(),
              ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = tamo_fehlercode: [610501004]"));
}

TEST_F(PrintDriver, AnExceptionOrMissingPayloadsGiveTheGeneralError) {
  engine.zweiterDruck = []() -> int { throw std::logic_error("kaputt"); };
  EXPECT_EQ(print(), 610001001);
  vorgang.setNutzdaten(nullptr);
  EXPECT_EQ(print(), 610001001);
  EXPECT_EQ(engine.drucke.size(), 2U);
  EXPECT_THAT(host.fehler(), ElementsAre("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt",
                                         "Keine Nutzdaten vorhanden"));
}

TEST_F(PrintDriver, TheSettingIsATemplateOrNamesOne) {
  const test::TemporaryDirectory ordner;
  EXPECT_EQ(vorlageBei(""), kEingebaut);
  EXPECT_EQ(vorlageBei(ordner.write("eigene.xml", "<eigene/>")), "<eigene/>");
  EXPECT_EQ(vorlageBei(ordner.write("leer.xml", "")), kEingebaut);
  for (const std::string& text : {ordner.write("<?xml", "nicht gelesen"), ordner / "fehlt.xml", ordner.path()}) {
    EXPECT_EQ(vorlageBei(text), text);
  }
  EXPECT_THAT(host.fehler(), IsEmpty());
}

TEST_F(PrintDriver, FallsBackOnTheBuiltInTemplateWhenTheHostFails) {
  host.settings.erase(iface::setting::kDruckvorlage);
  host.nullFactories = {iface::HostFactoryId::FileSystemObject};
  EXPECT_EQ(print(), 0);
  EXPECT_EQ(engine.vorlage, kEingebaut);
  EXPECT_THAT(host.fehler(),
              ElementsAre("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden",
                          "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"));

  host.missingFactories = {iface::HostFactoryId::Einstellungen};
  EXPECT_EQ(print(), 0);
  EXPECT_EQ(engine.vorlage, kEingebaut);
  EXPECT_EQ(engine.drucke.back(), "2/3 mehrere ");
}

TEST_F(PrintDriver, ADamagedBuiltInTemplateIsNotPrinted) {
  gepackt[10] ^= 0xFF;
  EXPECT_EQ(print(), 610001001);
  EXPECT_THAT(engine.drucke, IsEmpty());
  EXPECT_THAT(host.fehler(),
              ElementsAre(StartsWith("Die eingebaute Druckvorlage vorlage.xml konnte nicht entpackt werden")));
}

}  // namespace
}  // namespace tamo::ustva
