#include "rules/xml/QXMLNutzdatenHandler.h"

#include <algorithm>
#include <string_view>

#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

constexpr std::u16string_view kSchemaInstanz = u"http://www.w3.org/2001/XMLSchema-instance";

bool hatFremdeAttribute(const xercesc::Attributes& attribute) {
  for (XMLSize_t i = 0; i < attribute.getLength(); ++i) {
    const std::u16string_view name = attribute.getQName(i);
    if (name != u"version" && name != u"art" && attribute.getURI(i) != kSchemaInstanz) return true;
  }
  return false;
}

std::string indexText(const std::vector<int>& indizes) {
  std::vector<std::string> zahlen(indizes.size());
  std::ranges::transform(indizes, zahlen.begin(), [](int index) { return std::to_string(index); });
  return "[" + join(zahlen, ',') + "]";
}

}  // namespace

QXMLNutzdatenHandler::QXMLNutzdatenHandler(const XMLReaderErgebnis& ergebnis,
                                           const std::vector<std::string>& vordruckDatenarten, ILogger& logger,
                                           std::vector<XMLReaderFehler>& fehler, xercesc::XMLTranscoder& transcoder)
    : NutzdatenHandler(ergebnis, logger, fehler, transcoder), vordruckDatenarten_(vordruckDatenarten) {
  if (logger.isDebugEnabled()) {
    logger.debug("Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: " +
                 join(vordruckDatenarten, ", ") + "\n");
  }
}

bool QXMLNutzdatenHandler::pruefeStartTag(const StartTag& tag) {
  if (!tag.istWurzel) {
    if (tag.attribute.getLength() != 0) meldeAttribute(text(tag.lokalerName));
    return true;
  }
  const std::string element = text(tag.lokalerName);
  liesSteuerungsInformation(element, tag.attribute);
  if (hatFremdeAttribute(tag.attribute)) meldeAttribute(element);
  return std::ranges::find(vordruckDatenarten_, element) == vordruckDatenarten_.end();
}

void QXMLNutzdatenHandler::liesSteuerungsInformation(const std::string& element, const xercesc::Attributes& attribute) {
  ISteuerungsInformation& steuerung = *ergebnis().SteuerungsInformation;
  const XMLCh* versionAttribut = attribute.getValue(u"version");
  const std::string version = text(versionAttribut);
  if (versionAttribut) steuerung.setVersion(version);
  if (istNull(version)) {
    melde("Das Attribut 'version' ist im Element " + element + " nicht gesetzt.",
          {"versionNichtGesetzt", "Es wurde keine Versioninformation für die Datenart gesetzt."});
  }
  const XMLCh* art = attribute.getValue(u"art");
  steuerung.setArt(art ? text(art) : element);
}

void QXMLNutzdatenHandler::meldeAttribute(const std::string& element) {
  melde("Das Element " + element + " besitzt zusätzliche Attribute.",
        {"attributeVorhanden", "Es existieren XML-Elemente mit Attributen."});
}

const QXMLIdentifierImpl& QXMLNutzdatenHandler::ermittleNameUndIndizes() {
  feld_.setze(pfad().getText(), pfad().getVorkommen());
  return feld_;
}

void QXMLNutzdatenHandler::nimmBlatt(const XMLCh* /*lokalerName*/, const std::string& wert) {
  const auto& feld = ermittleNameUndIndizes();
  if (logger().isDebugEnabled()) {
    logger().debug("Füge Element '" + feld.getName() + "' mit Indices " + indexText(feld.getIndizes()) +
                   " und Wert hinzu.");
  }
  ergebnis().Daten->setWert(feld, wert);
}

void QXMLNutzdatenHandler::zusatzdatenUmgeschaltet(bool offen) {
  if (logger().isInfoEnabled()) logger().info(std::string("inZusatzdaten gesetzt auf ") + (offen ? "true" : "false"));
}

void QXMLNutzdatenHandler::zusatzdatumGelesen(const std::string& name, const std::string& wert) {
  if (!logger().isInfoEnabled()) return;
  logger().info("Zusatzdaten-Name: " + name);
  logger().info("Zusatzdaten-Wert: " + wert);
}

}  // namespace queltorules_30_0
