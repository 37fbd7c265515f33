/*
 * Writes a validator call as one XML test case. The object holds pointers to the data, the mode
 * and the recording sink, and reads them when it is destroyed, so the findings made during the
 * call are included. The destructor starts the logging, which checks the level, builds the XML
 * piece by piece and sends a single line to the logger.
 */
#include "rules/results/TestfallProtokoll.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/engine/MetaAbfragen.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"
#include "rules/xml/XmlEscape.h"

namespace queltorules_30_0 {
namespace {

// Starts with a space, so that attributes can be appended straight after an element name or one
// another.
std::string attribut(std::string_view name, std::string_view wert) {
  return std::string(" ").append(name).append("=\"").append(wert).append("\"");
}

// The views may point to temporaries of the calling expression, which live until the call returns.
// The name ApplBed with appl set to X gives an ApplBed element with that one attribute and no
// content.
std::string leeresElement(std::string_view name,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> attribute) {
  std::string xml = std::string("<").append(name);
  for (const auto& [attributName, wert] : attribute) xml += attribut(attributName, wert);
  return xml + "/>";
}

std::string feldXml(const IIdentifier& feld) { return leeresElement("Feld", {{"name", feldText(feld)}}); }

std::string datenXml(const IDaten& daten) {
  std::string xml = "<Daten>";
  // A null iterator throws here, which logTestfall catches and notes in its line.
  for (const std::unique_ptr<IDatenIterator> wert(nichtNull(daten.getIterator(), "iterator")); wert->istGueltig();
       wert->weiterschalten()) {
    xml += feldXml(wert->getIdentifier());
  }
  return xml + "</Daten>";
}

// Hints and errors both become a Fehler element; meldungsart tells them apart. A fehlerart other
// than 1 is written as AUSLASSUNGS_FEHLER.
std::string ergebnisXml(const ErgebnisWrapper& ergebnis) {
  std::string xml = "<Ergebnis>";
  for (const auto& eintrag : ergebnis.getEintraege()) {
    xml += leeresElement("Fehler",
                         {{"name", feldText(eintrag.getFeld())},
                          {"meldungsart", eintrag.istFehler() ? "Fehler" : "Hinweis"},
                          {"id", eintrag.getId()},
                          {"regel", eintrag.getRegel()},
                          {"kategory", eintrag.getFehlerart() == WertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"},
                          {"fehlerText", xmlEscape(eintrag.getFehlerText())}});
  }
  return xml + "</Ergebnis>";
}

}  // namespace

TestfallProtokoll::TestfallProtokoll(const IDaten* daten, const ErgebnisWrapper* ergebnisWrapper,
                                     IdentifierMenge felder, Applikationsbedingungen applikationsbedingungen,
                                     const ValidierungsModus& modus, ILogger* logger, const IMetaDataValidierung* meta,
                                     bool istCheckAll)
    : ergebnisWrapper_(nichtNull(ergebnisWrapper, "ergebnisWrapper")),
      daten_(nichtNull(daten, "daten")),
      felder_(std::move(felder)),
      applikationsbedingungen_(std::move(applikationsbedingungen)),
      modus_(&modus),
      logger_(nichtNull(logger, "logger")),
      meta_(nichtNull(meta, "meta")),
      istCheckAll_(istCheckAll) {}

// Destructors are noexcept by default, so an exception leaving this one would end the program.
TestfallProtokoll::~TestfallProtokoll() {
  try {
    logTestfall();
  } catch (...) {
    // The logger itself has failed, and a diagnostic must not change how the call ends.
  }
}

void TestfallProtokoll::logTestfall() const {
  // Asked first, because building the XML walks all data and findings.
  if (!logger_->isDebugEnabled()) return;
  std::string zeile;
  try {
    zeile = "Validierungsergebnis (" + meta_->getAnwendung() + "_" + meta_->getDatenart() + "_" +
            getZeitraumText(*meta_) + " " + meta_->getVersion() + "): ";
    // Appended once the XML is complete, so after a failure the line holds the heading and the
    // notice but no half-built XML.
    zeile += erzeugeTestfallXml();
  } catch (...) {
    zeile += "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";
  }
  // Outside the try block: an exception from the logger reaches whoever calls this directly, and
  // is swallowed in the destructor.
  logger_->debug(zeile);
}

std::string TestfallProtokoll::erzeugeTestfallXml() const {
  std::string xml = R"(<Testfall aktiv="ja" nr="0" beschreibung="")";
  xml += attribut("methodName", istCheckAll_ ? "checkAll" : "check") + ">";
  // The list of fields is written for check alone, since checkAll is not limited to given fields.
  // The set holds pointers, so the identifiers themselves must still be alive here.
  if (!istCheckAll_) {
    for (const IIdentifier* feld : felder_) xml += feldXml(*feld);
  }
  for (const auto& bedingung : applikationsbedingungen_) xml += leeresElement("ApplBed", {{"appl", bedingung.first}});
  xml += darstellungXml();
  xml += leeresElement(
      "Modus", {{"pruefungsart", modus_->getPruefungsartName()},
                {"regelart", modus_->getRegelartName()},
                {"aktuellesDatumFuerTest", formatiereDatum(modus_->getAktuellesDatumFuerTest(), "dd.MM.yyyy")}});
  return xml + datenXml(*daten_) + ergebnisXml(*ergebnisWrapper_) + "</Testfall>";
}

// Gives an empty string when there are no entries, so the element is then missing altogether. An
// entry tied to a single field causes a warning but is still written; that warning reaches the
// logger ahead of the debug line.
std::string TestfallProtokoll::darstellungXml() const {
  const auto& eintraege = modus_->getDarstellungsInformation().getEintraege();
  if (eintraege.empty()) return {};
  std::string xml = "<DarstellungsInfo";
  for (const auto& [schluessel, wert] : eintraege) {
    if (!schluessel.second.empty()) {
      logger_->warn(
          "Die DarstellungsInformation '" + schluessel.first + "' wurde für das Feld '" + schluessel.second +
          "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation für nur ein Feld definiert ist.");
    }
    xml += attribut(schluessel.first, wert);
  }
  return xml + " />";
}

}  // namespace queltorules_30_0
