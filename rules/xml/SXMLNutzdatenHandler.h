/*
 * Declares the handler that resolves S-XML events against a schema table. NutzdatenHandler
 * supplies the current path, the result and the reporting; the two overrides look the path up and
 * pass fields on to speichere. The zaehle methods are steps of ermittleIndices and share the
 * Indexliste that it creates for one field.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/xml/NutzdatenHandler.h"
#include "rules/xml/XmlSchemaKnoten.h"

namespace queltorules_30_0 {

/// Turns the events of one S-XML text into values and Zusatzdaten, and reports what the schema table does not know.
class SXMLNutzdatenHandler final : public NutzdatenHandler {
 public:
  SXMLNutzdatenHandler(const IMetaDatenartVZApp& meta, const XmlSchemaTabelle& tabelle,
                       const XMLReaderErgebnis& ergebnis, ILogger& logger, std::vector<XMLReaderFehler>& fehler,
                       xercesc::XMLTranscoder& transcoder);

 private:
  struct Indexliste;

  void betritt(const StartTag& tag) override;
  void nimmBlatt(const XMLCh* lokalerName, const std::string& wert) override;

  void nimmAttribut(const xercesc::Attributes& attribute, XMLSize_t position);
  void speichere(const XmlSchemaKnoten& knoten, const std::string& wert);
  const XmlSchemaKnoten* findeKnoten(std::string_view knotenPfad) const;

  // Gives the indices for the current path, so it must run while the field's own step is still
  // open.
  std::vector<int> ermittleIndices(const std::string& feld);
  void zaehleVordruck(Indexliste& liste, const XmlSchemaKnoten& knoten, int vorkommen);
  void zaehleZeile(Indexliste& liste, int vorkommen);
  void zaehleKontext(Indexliste& liste, const XmlSchemaKnoten& knoten, int vorkommen);
  void zaehleFeld(Indexliste& liste, int vorkommen);
  /// The current path as messages end with it.
  std::string fundstelle() const { return " (" + pfad().getText() + ")."; }

  // Chooses between two fixed indices per field and one index per step of the field name.
  bool feldnamenEindeutig_;
  // Views and pointers into the schema table, which is neither copied nor owned.
  std::unordered_map<std::string_view, const XmlSchemaKnoten*> knotenNachPfad_;
};

}  // namespace queltorules_30_0
