#include "rules/xml/QXMLReader.h"

#include <stdexcept>

#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"
#include "rules/xml/NutzdatenParser.h"
#include "rules/xml/QXMLNutzdatenHandler.h"
#include "rules/xml/XMLException.h"

namespace queltorules_30_0 {
namespace {

std::string testfall(const IDaten& daten, const std::string& art, const std::string& version) {
  std::string text = R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut Q-XML-Reader: )" + art + "-" +
                     version + R"(" methodName="checkAll"><Daten>)";
  for (const std::unique_ptr<IDatenIterator> wert(daten.getIterator()); wert->istGueltig(); wert->weiterschalten()) {
    text += "<Feld name=\"" + feldText(wert->getIdentifier()) + "\"/>";
  }
  return text + "</Daten><Ergebnis></Ergebnis></Testfall>";
}

void protokolliereErgebnis(const IDaten& daten, const std::string& art, const std::string& version, ILogger& logger) {
  std::string eintrag = "Ergebnis des Q-XML-Readers (" + art + "_" + version + "): ";
  try {
    eintrag += testfall(daten, art, version);
  } catch (const std::exception& fehler) {
    eintrag.append("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ").append(fehler.what());
  }
  logger.debug(eintrag);
}

}  // namespace

QXMLReader::QXMLReader() : parser_(std::make_unique<NutzdatenParser>("de_DE.ISO-8859-15")) {}

QXMLReader::~QXMLReader() = default;

void QXMLReader::read(const std::string& xml, XMLReaderErgebnis& ergebnis,
                      const std::vector<std::string>& vordruckDatenarten, ILogger* logger,
                      std::vector<XMLReaderFehler>& fehler) const {
  if (xml.empty()) throw std::runtime_error("Die übergebenen Nutzdaten dürfen nicht leer sein");
  const auto& steuerung = *nichtNull(ergebnis.SteuerungsInformation, "SteuerungsInformation");
  const auto& daten = *nichtNull(ergebnis.Daten, "Daten");
  nichtNull(ergebnis.Zusatzdaten, "Zusatzdaten");
  nichtNull(logger, "logger");

  QXMLNutzdatenHandler handler(ergebnis, vordruckDatenarten, *logger, fehler, parser_->getTranscoder());
  if (const auto meldung = parser_->parse(xml, handler, u"")) {
    throw XMLException("", "", "", "Fehler beim Parsen des Q-XMLs: " + *meldung);
  }
  if (logger->isDebugEnabled()) protokolliereErgebnis(daten, steuerung.getArt(), steuerung.getVersion(), *logger);
}

}  // namespace queltorules_30_0
