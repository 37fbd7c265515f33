/*
 * Maps the elements and attributes of an S-XML text to fields by looking up their current path in
 * the schema table. A hit on a field goes to speichere, which derives the indices from the
 * occurrence numbers along the path and puts the value into the store; a miss is reported and
 * nothing is stored. The indices come from one walk over the open levels, from the outside in, and
 * an Indexliste carries the progress of that walk. An index conflict is reported too, but the
 * value is still stored with the indices found so far.
 */
#include "rules/xml/SXMLNutzdatenHandler.h"

#include <algorithm>
#include <utility>

#include "rules/values/IdentifierImpl.h"
#include "rules/values/Text.h"
#include "rules/xml/SXMLFehlerInformation.h"

namespace queltorules_30_0 {

/// The indices of one field while the elements around it are counted from the outside in. 0 is not set yet.
struct SXMLNutzdatenHandler::Indexliste {
  /// Sets the last index of a path of that many steps, and 1 for the levels skipped. False when it is set already.
  bool setze(std::size_t schritte, int vorkommen) {
    // The caller keeps schritte within the size of the list, as there is no bounds check here.
    // With one index set, setze(3, 4) writes 1 to the second place and 4 to the third; a later
    // setze(2, 5) then gives false and changes nothing.
    if (schritte <= gesetzt) return false;
    while (gesetzt + 1 < schritte) indizes[gesetzt++] = 1;
    indizes[gesetzt++] = vorkommen;
    return true;
  }

  const std::string& feld;
  std::vector<int> indizes;
  std::size_t gesetzt = 0;
};

SXMLNutzdatenHandler::SXMLNutzdatenHandler(const IMetaDatenartVZApp& meta, const XmlSchemaTabelle& tabelle,
                                           const XMLReaderErgebnis& ergebnis, ILogger& logger,
                                           std::vector<XMLReaderFehler>& fehler, xercesc::XMLTranscoder& transcoder)
    : NutzdatenHandler(ergebnis, logger, fehler, transcoder),
      feldnamenEindeutig_(metaWert<bool>(meta, IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig)) {
  // The keys are views of the paths in the table, which must therefore outlive the handler. For a
  // path that occurs twice the first node stays, as emplace does not overwrite.
  for (const auto& knoten : tabelle) knotenNachPfad_.emplace(knoten.getPfad(), &knoten);
}

void SXMLNutzdatenHandler::betritt(const StartTag& tag) {
  // The element's step must be open before its attributes are taken, since their paths continue
  // its own. Its namespace is part of the step, so equal local names in different namespaces stay
  // apart.
  oeffne("{" + text(tag.uri) + "}:" + text(tag.lokalerName));
  for (XMLSize_t i = 0; i < tag.attribute.getLength(); ++i) nimmAttribut(tag.attribute, i);
}

void SXMLNutzdatenHandler::nimmAttribut(const xercesc::Attributes& attribute, XMLSize_t position) {
  const std::string name = text(attribute.getLocalName(position));
  // An attribute becomes a step of its own below the element, marked by "@", so that an attribute
  // and a child element of the same name have different paths.
  oeffne("{" + text(attribute.getURI(position)) + "}:@" + name);
  const XmlSchemaKnoten* knoten = findeKnoten(pfad().getText());
  if (!knoten) {
    melde("Das Attribut " + name + " ist im XML-Schema nicht definiert" + fundstelle(),
          kAttributImSchemaNichtDefiniert.alsFehler());
  } else if (knoten->getArt() == XmlSchemaKnoten::Feld) {
    speichere(*knoten, text(attribute.getValue(position)));
  }
  // Runs for unknown attributes as well; otherwise the next attribute would be looked up below
  // this one.
  schliesse();
}

void SXMLNutzdatenHandler::nimmBlatt(const XMLCh* lokalerName, const std::string& wert) {
  const XmlSchemaKnoten* knoten = findeKnoten(pfad().getText());
  if (!knoten) {
    melde("Das Element " + text(lokalerName) + " ist im XML-Schema nicht definiert" + fundstelle(),
          kElementImSchemaNichtDefiniert.alsFehler());
  } else if (knoten->istFeld()) {
    speichere(*knoten, wert);
  }
}

void SXMLNutzdatenHandler::speichere(const XmlSchemaKnoten& knoten, const std::string& wert) {
  const std::string& name = knoten.getQualifizierterPfad();
  const IdentifierImpl feld(name, ermittleIndices(name), KeinUntersachbereich);
  if (logger().isDebugEnabled()) {
    std::string zeile = "Füge Feld '" + name + "' mit Indices [ ";
    for (const int index : feld.getIndizes()) zeile += std::to_string(index) + " ";
    logger().debug(zeile + "] und Wert '" + wert + "' hinzu.");
  }
  ergebnis().Daten->setWert(feld, wert);
}

const XmlSchemaKnoten* SXMLNutzdatenHandler::findeKnoten(std::string_view knotenPfad) const {
  const auto fund = knotenNachPfad_.find(knotenPfad);
  return fund == knotenNachPfad_.end() ? nullptr : fund->second;
}

std::vector<int> SXMLNutzdatenHandler::ermittleIndices(const std::string& feld) {
  // Unique field names have exactly two indices, Vordruck and MZI. Otherwise there is one per "/"
  // in the name, so "/A/B" has two.
  Indexliste liste{feld, std::vector<int>(feldnamenEindeutig_ ? 2 : zaehleZeichen(feld, '/'))};
  // zaehleVordruck writes to the first place without a check, so an empty list must not get
  // further.
  if (liste.indizes.empty()) brichAb("Der Feldname '" + feld + "' der Schematabelle ist kein Pfad" + fundstelle());

  const std::vector<int>& vorkommen = pfad().getVorkommen();
  for (std::size_t ebene = 0; ebene < vorkommen.size(); ++ebene) {
    const XmlSchemaKnoten* knoten = findeKnoten(pfad().getText(ebene));
    if (!knoten) continue;
    if (knoten->getArt() == XmlSchemaKnoten::Vordruck) zaehleVordruck(liste, *knoten, vorkommen[ebene]);
    if (feldnamenEindeutig_) {
      if (knoten->istMZI()) zaehleZeile(liste, vorkommen[ebene]);
      continue;
    }
    if (knoten->istKontext()) zaehleKontext(liste, *knoten, vorkommen[ebene]);
    // The innermost level is the field itself. If it is also a Kontext, its occurrence has already
    // gone into the Kontext index, and the field counts as 1. With "/A/B", a Kontext "/A" in its
    // third occurrence and the field in its second, the result is [3, 2].
    if (ebene + 1 == vorkommen.size()) zaehleFeld(liste, knoten->istKontext() ? 1 : vorkommen[ebene]);
  }

  if (feldnamenEindeutig_) {
    // A Vordruck or MZI that is not on the path counts as its first occurrence.
    std::ranges::replace(liste.indizes, 0, 1);
  } else if (liste.gesetzt < liste.indizes.size()) {
    melde("Für das Feld " + feld + " wurden nicht alle Indices gesetzt" + fundstelle(),
          kNichtAlleIndicesGesetzt.alsFehler());
  }
  return std::move(liste.indizes);
}

void SXMLNutzdatenHandler::zaehleVordruck(Indexliste& liste, const XmlSchemaKnoten& knoten, int vorkommen) {
  if (liste.setze(1, vorkommen)) return;
  melde("Der Index für den Vordruck " + knoten.getName() + " wurde für das Feld " + liste.feld + " bereits gesetzt" +
            fundstelle(),
        kIndexFuerVordruckBereitsGesetzt.alsFehler());
}

void SXMLNutzdatenHandler::zaehleZeile(Indexliste& liste, int vorkommen) {
  // Tests the place itself and not gesetzt, which follows only the Vordruck index in this mode. An
  // MZI level may thus come without a Vordruck or ahead of it.
  if (liste.indizes[1] == 0) {
    liste.indizes[1] = vorkommen;
    return;
  }
  melde("Der Index für die MZI-Wiederholung wurde für das Feld " + liste.feld + " bereits gesetzt" + fundstelle(),
        kIndexFuerMZIBereitsGesetzt.alsFehler());
}

void SXMLNutzdatenHandler::zaehleKontext(Indexliste& liste, const XmlSchemaKnoten& knoten, int vorkommen) {
  const std::string& kontext = knoten.getIndexPosition();
  // The number of steps in the index position is the level that the Kontext counts: "/A/B" sets
  // the second index, and the first becomes 1 if nothing has set it.
  const std::size_t schritte = zaehleZeichen(kontext, '/');
  // setze would write past the end of the list for a Kontext deeper than the field.
  if (schritte > liste.indizes.size()) {
    brichAb("Der Kontext " + kontext + " liegt in der Schematabelle tiefer als das Feld " + liste.feld + fundstelle());
  }
  if (liste.setze(schritte, vorkommen)) return;
  melde(
      "Der Index für den Kontext " + kontext + " wurde für das Feld " + liste.feld + " bereits gesetzt" + fundstelle(),
      kIndexFuerKontextBereitsGesetzt.alsFehler());
}

void SXMLNutzdatenHandler::zaehleFeld(Indexliste& liste, int vorkommen) {
  if (liste.setze(liste.indizes.size(), vorkommen)) return;
  melde("Der Index für das  Feld " + liste.feld + " wurde bereits gesetzt" + fundstelle(),
        kIndexFuerFeldBereitsGesetzt.alsFehler());
}

}  // namespace queltorules_30_0
