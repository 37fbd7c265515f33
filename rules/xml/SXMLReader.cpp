/*
 * Runs one parse per call with a fresh handler, so the path and the indices of one payload do not
 * reach the next, while the parser and its transcoder are reused. Content errors collect in the
 * caller's list; only a message returned by the parser becomes an XMLException.
 */
#include "rules/xml/SXMLReader.h"

#include <stdexcept>

#include "rules/values/NichtNull.h"
#include "rules/xml/NutzdatenParser.h"
#include "rules/xml/SXMLNutzdatenHandler.h"
#include "rules/xml/XMLException.h"

namespace queltorules_30_0 {
namespace {

std::string metaText(const IMetaDatenartVZApp& meta, const char* key) {
  // An entry without a value gives the empty text instead of going through metaWert.
  return meta.getWert(key).empty() ? std::string() : metaWert<std::string>(meta, key);
}

}  // namespace

SXMLReader::SXMLReader(const IMetaDatenartVZApp* meta, const XmlSchemaTabelle* tabelle)
    : meta_(*nichtNull(meta, "meta")),
      tabelle_(*nichtNull(tabelle, "tabelle")),
      parser_(std::make_unique<NutzdatenParser>()) {}

// Defined here because unique_ptr needs the complete NutzdatenParser to delete it, and the header
// only declares it.
SXMLReader::~SXMLReader() = default;

void SXMLReader::read(const std::string& xml, XMLReaderErgebnis& ergebnis,
                      const std::vector<std::string>& /*vordruckDatenarten*/, ILogger* logger,
                      std::vector<XMLReaderFehler>& fehler) const {
  if (!ergebnis.Daten) throw std::invalid_argument("Übergebene XMLReaderErgebnis#Daten darf nicht NULL sein");
  // The null check must come first, as the handler below takes the logger by reference.
  if (nichtNull(logger, "logger")->isDebugEnabled()) logger->debug("Nutzdaten: " + xml);

  SXMLNutzdatenHandler handler(meta_, tabelle_, ergebnis, *logger, fehler, parser_->getTranscoder());
  const auto meldung = parser_->parse(xml, handler, u"dummy", kNutzdatenEncoding);
  if (!meldung) return;

  using Meta = IMetaDatenartVZApp;
  // The exception names the VZ if the meta model has one, and the AppVersion otherwise.
  const char* jahr = meta_.getWert(Meta::KEY_VZ).empty() ? Meta::KEY_AppVersion : Meta::KEY_VZ;
  throw XMLException(metaText(meta_, Meta::KEY_Anwendung), metaText(meta_, jahr), metaText(meta_, Meta::KEY_Datenart),
                     "Fehler beim Parsen des S-XMLs: " + *meldung);
}

}  // namespace queltorules_30_0
