#include "comp/tamooxa2/results/ErgebnisDokument.h"

#include <algorithm>
#include <array>
#include <utility>

#include "comp/tamooxa2/XmlFormat.h"
#include "comp/tamooxa2/host/HostObjects.h"
#include "comp/tamooxa2/logging/Log.h"
#include "rules/values/NichtNull.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlStreamWriter.h"

namespace tamo::oxa2 {
namespace {

using util::xml::QueryNode;
using util::xml::XmlStreamWriter;

constexpr const char* kWurzel = "TamoBearbeiteVorgang";
constexpr int kStandardLimit = 20;

/// How an error or a hint stands in the document.
struct Meldungsform {
  struct Kind {
    const char* name;
    std::string PruefMeldung::*feld;
  };

  constexpr Meldungsform(const char* elementName, const char* idName)
      : name(elementName),
        kinder{{{"Nutzdatenticket", &PruefMeldung::nutzdatenticket},
                {"Feldidentifikator", &PruefMeldung::feldidentifikator},
                {"Mehrfachzeilenindex", &PruefMeldung::mehrfachzeilenindex},
                {"LfdNrVordruck", &PruefMeldung::lfdNrVordruck},
                {"Untersachbereich", &PruefMeldung::untersachbereich},
                {"PrivateKennnummer", &PruefMeldung::privateKennnummer},
                {"RegelName", &PruefMeldung::regelName},
                {idName, &PruefMeldung::fachlicheId},
                {"Text", &PruefMeldung::text}}} {}

  const char* name;
  std::array<Kind, 9> kinder;
};

constexpr Meldungsform kFehler("FehlerRegelpruefung", "FachlicheFehlerId");
constexpr Meldungsform kHinweis("Hinweis", "FachlicheHinweisId");

QueryNode abfrageFuer(const Meldungsform& form) {
  QueryNode knoten(std::string("/") + kWurzel + "[1]/" + form.name, QueryNode::kNoLimit);
  for (const auto& kind : form.kinder) knoten.addChild({kind.name, QueryNode::kNoLimit});
  return knoten;
}

PruefMeldung liesMeldung(const util::xml::ReadResult& treffer, const Meldungsform& form) {
  PruefMeldung meldung;
  for (int index = 0; const auto& kind : form.kinder) meldung.*kind.feld = treffer.getValue(index++);
  return meldung;
}

/// A character that ISO-8859-15 lacks arrives from the filing as a control character, which XML cannot hold.
std::string ohneSteuerzeichen(std::string text) {
  std::ranges::replace_if(
      text,
      [](unsigned char zeichen) { return zeichen < ' ' && zeichen != '\t' && zeichen != '\n' && zeichen != '\r'; },
      '?');
  return text;
}

void schreibeMeldung(XmlStreamWriter& writer, const Meldungsform& form, const PruefMeldung& meldung) {
  writer.writeStartElement(form.name);
  for (const auto& [name, feld] : form.kinder)
    writer.writeTextElementIfNotEmpty(name, ohneSteuerzeichen(meldung.*feld));
  writer.writeEndElement();
}

void schreibeFehler(XmlStreamWriter& writer, PruefMeldung fehler) {
  if (fehler.nutzdatenticket.empty()) fehler.nutzdatenticket = "-";
  schreibeMeldung(writer, kFehler, fehler);
}

void schreibeErfolg(XmlStreamWriter& writer, bool mitAngaben, const VerarbeitungsErgebnis& ergebnis) {
  if (!mitAngaben || (ergebnis.getTelenummer().empty() && ergebnis.getOrdnungsbegriff().empty())) {
    writer.writeEmptyElement("Erfolg");
    return;
  }
  writer.writeStartElement("Erfolg");
  writer.writeTextElementIfNotEmpty("Telenummer", ergebnis.getTelenummer());
  writer.writeTextElementIfNotEmpty("Ordnungsbegriff", ergebnis.getOrdnungsbegriff());
  writer.writeEndElement();
}

unsigned liesLimit(const iface::IEinstellungen* einstellungen, const char* key) {
  const int limit = getIntSetting(einstellungen, key, kStandardLimit);
  return limit < 0 ? kStandardLimit : limit;
}

std::pair<unsigned, unsigned> liesLimits(iface::IHostContext* context) {
  const auto einstellungen = createHostObject<iface::IEinstellungen>(context);
  return {liesLimit(einstellungen.get(), iface::setting::kMaxFehler),
          liesLimit(einstellungen.get(), iface::setting::kMaxHinweise)};
}

}  // namespace

VerarbeitungsErgebnis readResult(const std::string& xml) {
  VerarbeitungsErgebnis ergebnis;
  if (xml.empty()) return ergebnis;

  QueryNode abfrage = QueryNode::root();
  const int fehler = abfrage.addChild(abfrageFuer(kFehler));
  const int hinweise = abfrage.addChild(abfrageFuer(kHinweis));
  const auto dokument = util::xml::queryXml(xml.data(), xml.size(), abfrage, {}, nullptr, kXmlEncoding);
  if (dokument.hasError()) {
    logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments");
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
  }
  for (const auto& treffer : dokument.getResults(fehler)) ergebnis.addFehler(liesMeldung(treffer, kFehler));
  for (const auto& treffer : dokument.getResults(hinweise)) ergebnis.addHinweis(liesMeldung(treffer, kHinweis));
  return ergebnis;
}

void limitResult(iface::IHostContext* context, VerarbeitungsErgebnis& ergebnis) {
  const auto [maxFehler, maxHinweise] = liesLimits(context);
  // The first error rules out "Erfolg", even when it is not listed.
  ergebnis.begrenze(std::max(maxFehler, 1U), maxHinweise);
}

std::string writeResult(iface::IHostContext* context, const iface::IVorgangsdaten* vorgangsdaten,
                        const VerarbeitungsErgebnis& ergebnis) {
  rules::nichtNull(vorgangsdaten, "vorgangsdaten");
  const auto [maxFehler, maxHinweise] = liesLimits(context);
  const unsigned gefragteFehler = vorgangsdaten->mitFehlern() ? ergebnis.getAnzahlFehler() : 0;
  const unsigned hinweise = vorgangsdaten->mitHinweisen() ? std::min(ergebnis.getAnzahlHinweise(), maxHinweise) : 0;

  std::string xml;
  XmlStreamWriter writer(&xml, kXmlEncoding, true);
  writer.setDefaultNamespace(kErgebnisNamespace);
  writer.writeStartDocument();
  writer.writeStartElement(kWurzel);
  for (unsigned i = 0; i < std::min(gefragteFehler, maxFehler); ++i) schreibeFehler(writer, ergebnis.getFehler(i));
  for (unsigned i = 0; i < hinweise; ++i) schreibeMeldung(writer, kHinweis, ergebnis.getHinweis(i));
  // Errors that only the limit keeps out of the document are still no success.
  if (gefragteFehler == 0 && hinweise == 0) {
    schreibeErfolg(writer, vorgangsdaten->mitErfolgsangaben1() || vorgangsdaten->mitErfolgsangaben2(), ergebnis);
  }
  writer.writeEndDocument();
  return xml;
}

}  // namespace tamo::oxa2
