#include "comp/tamooxa2/envelope/ReadNutzdaten.h"

#include <memory>
#include <utility>
#include <vector>

#include "comp/tamooxa2/XmlFormat.h"
#include "comp/tamooxa2/daten/OXANutzdatenListe.h"
#include "comp/tamooxa2/envelope/ReadXml.h"
#include "comp/tamooxa2/host/Fortschritt.h"
#include "comp/tamooxa2/logging/Log.h"
#include "host/api/ResultCode.h"
#include "rules/values/NichtNull.h"
#include "rules/xml/QXMLReader.h"
#include "util/xml/XmlReader.h"

namespace tamo::oxa2 {
namespace {

using util::xml::QueryNode;
using util::xml::ReadResult;

/// The texts below "NutzdatenHeader". The position of each is its index in the header's query.
constexpr struct {
  const char* pfad;
  void (OXADaten::*setze)(const std::string&);
} kKopftexte[] = {
    {"@version", &OXADaten::setNutzdatenHeaderVersion},
    {"NutzdatenTicket[1]", &OXADaten::setNutzdatenTicket},
    {"Empfaenger[1]", &OXADaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &OXADaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &OXADaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &OXADaten::setProduktVersion},
    {"DatenLieferant[1]", &OXADaten::setDatenLieferant},
};

/// What is looked for in an envelope, with the index under which each part is found.
struct Abfrage {
  Abfrage() {
    QueryNode kopfKnoten("NutzdatenHeader", QueryNode::kNoLimit);
    for (const auto& text : kKopftexte) kopfKnoten.addChild({text.pfad, QueryNode::kNoLimit});
    QueryNode blockKnoten("/Quelto[1]/DatenTeil[1]/Nutzdatenblock", QueryNode::kNoLimit);
    kopf = blockKnoten.addChild(std::move(kopfKnoten));
    nutzdaten = blockKnoten.addChild({"Nutzdaten", QueryNode::kNoLimit});
    bloecke = wurzel.addChild(std::move(blockKnoten));
    datenTeil = wurzel.addChild({"/Quelto[1]/DatenTeil[1]", QueryNode::kNoLimit});
  }

  QueryNode wurzel = QueryNode::root();
  int bloecke;
  int datenTeil;
  int kopf;       // within a block
  int nutzdaten;  // within a block
};

/// Turns the blocks of one envelope into a list. They share the payload reader and the pool of identifiers.
class BlockLeser {
 public:
  BlockLeser(const Abfrage& abfrage, const Fortschritt& fortschritt, const rules::IXMLReader* reader,
             const std::string& readerParameter)
      : abfrage_(abfrage), fortschritt_(fortschritt), reader_(reader), readerParameter_(readerParameter) {}

  /// Appends the next block of the envelope, unless the answer is a failure.
  int lies(const ReadResult& treffer, OXANutzdatenListe& liste) {
    const int nummer = static_cast<int>(liste.getAnzahl()) + 1;
    if (treffer.getCount(abfrage_.nutzdaten) > 1) {
      logError("Mehrere Nutzdaten-Elemente innerhalb des ", nummer, ". Nutzdatenblocks gefunden");
      return iface::ResultCode::MultipleNutzdaten;
    }
    std::shared_ptr<OXADaten> block = erzeugeBlock(treffer.getResult(abfrage_.kopf), nummer);

    iface::XmlBereich inhalt;
    if (!treffer.getFirstRange(abfrage_.nutzdaten, inhalt.first, inhalt.second)) {
      logError("Kein Nutzdaten-Element innerhalb des ", nummer, ". Nutzdatenblock gefunden");
      return iface::ResultCode::XmlReadError;
    }
    fortschritt_.melde(liste.getAnzahl());
    const int code = readXml(inhalt.first, inhalt.second, nummer, waehleReader(), readerParameter_, block.get());
    if (code == iface::ResultCode::Ok) liste.add(std::move(block));
    return code;
  }

 private:
  std::shared_ptr<OXADaten> erzeugeBlock(const ReadResult& kopf, int nummer) const {
    auto block = std::make_shared<OXADaten>(
        "/Quelto[1]/DatenTeil[1]/Nutzdatenblock[" + std::to_string(nummer) + "]/Nutzdaten[1]", pool_);
    for (int index = 0; const auto& text : kKopftexte) (*block.*text.setze)(kopf.getValue(index++));
    return block;
  }

  const rules::IXMLReader* waehleReader() {
    logInfo(reader_ ? "Lese mit sXML Reader" : "Lese mit qXML Reader");
    if (reader_) return reader_;
    if (!qxmlReader_) qxmlReader_ = std::make_unique<rules::QXMLReader>();
    return qxmlReader_.get();
  }

  const Abfrage& abfrage_;
  const Fortschritt& fortschritt_;
  const rules::IXMLReader* reader_;
  const std::string& readerParameter_;
  std::unique_ptr<rules::QXMLReader> qxmlReader_;
  std::shared_ptr<IdentifierPool> pool_ = std::make_shared<IdentifierPool>();
};

}  // namespace

int readNutzdaten(iface::IHostContext* context, iface::IVorgang* vorgang, const std::string& readerParameter,
                  const rules::IXMLReader* reader) {
  const TraceScope trace(iface::LogLevel::Info, "tamo::oxa2::readNutzdaten");
  const std::string& xml = rules::nichtNull(vorgang, "vorgang")->getXmlDaten();

  const Abfrage abfrage;
  logInfo("Lese DatenTeil...");
  const ReadResult umschlag = util::xml::queryXml(xml.data(), xml.size(), abfrage.wurzel, {}, nullptr, kXmlEncoding);
  if (umschlag.hasError()) {
    logError("Fehler beim Lesen der XML-Daten: ", umschlag.getErrorText());
    return iface::ResultCode::XmlReadError;
  }

  iface::XmlBereich datenTeil;
  if (!umschlag.getFirstRange(abfrage.datenTeil, datenTeil.first, datenTeil.second)) {
    logError("Keinen DatenTeil in den XML-Daten gefunden");
    return iface::ResultCode::NoDatenTeil;
  }
  vorgang->setDatenTeilBereich(&datenTeil);

  const std::vector<ReadResult> bloecke = umschlag.getResults(abfrage.bloecke);
  if (bloecke.empty()) {
    logError("Kein Nutzdatenblock in den XML-Daten gefunden");
    return iface::ResultCode::XmlReadError;
  }

  const Fortschritt fortschritt(context, iface::ProgressPhase::Einlesen, static_cast<unsigned>(bloecke.size()));
  BlockLeser leser(abfrage, fortschritt, reader, readerParameter);
  auto liste = std::make_unique<OXANutzdatenListe>();
  for (const ReadResult& block : bloecke) {
    if (const int code = leser.lies(block, *liste); code != iface::ResultCode::Ok) return code;
  }
  vorgang->setNutzdaten(liste.release());
  fortschritt.meldeEnde();
  return iface::ResultCode::Ok;
}

}  // namespace tamo::oxa2
