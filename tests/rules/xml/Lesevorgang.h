/*
 * Runs an XML reader once and keeps the outcome in plain members that tests can compare. The
 * constructor does all the work: it hands the reader pointers to its own members, runs it and then
 * gathers the codes. alsZeilen turns the stored values into lines, and verschachtelt builds nested
 * input for depth limits.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/values/DatenImpl.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/XMLException.h"
#include "tests/support/RecordingLogger.h"

namespace queltorules_30_0 {

/// A store's values as lines like "/A/B 1 2=Wert", in the store's order.
inline std::vector<std::string> alsZeilen(const IDaten& daten) {
  std::vector<std::string> zeilen;
  // The iterator comes as a raw pointer that the caller owns, hence the unique_ptr.
  for (const std::unique_ptr<IDatenIterator> wert(daten.getIterator()); wert->istGueltig(); wert->weiterschalten()) {
    std::string zeile = wert->getIdentifier().getName();
    for (const int index : wert->getIdentifier().getIndizes()) zeile += " " + std::to_string(index);
    zeilen.push_back(zeile + "=" + wert->getWert());
  }
  return zeilen;
}

/// One read and all that it leaves behind.
struct Lesevorgang final : ISteuerungsInformation {
  Lesevorgang(const IXMLReader& reader, const std::string& xml,
              const std::vector<std::string>& vordruckDatenarten = {}) {
    XMLReaderErgebnis ergebnis{this, &daten, &zusatzdaten};
    try {
      reader.read(xml, ergebnis, vordruckDatenarten, &logger, fehler);
    } catch (const XMLException& ausnahme) {
      // Other exceptions leave the constructor, so tests that expect them call the reader
      // directly.
      abbruch = ausnahme.what();
    }
    // This runs after an abort too, so faults reported before it are kept.
    for (const auto& eintrag : fehler) codes.push_back(eintrag.code);
  }

  std::string getArt() const override { return art; }
  std::string getVersion() const override { return version; }
  void setArt(const std::string& text) override { art = text; }
  void setVersion(const std::string& text) override { version = text; }

  std::vector<std::string> werte() const { return alsZeilen(daten); }

  // The start value tells a setter that was never called from one that was given an empty text.
  std::string art = "ungesetzt";
  std::string version = "ungesetzt";
  DatenImpl daten;
  std::map<std::string, std::string> zusatzdaten;
  RecordingLogger logger;
  std::vector<XMLReaderFehler> fehler;
  std::vector<std::string> codes;
  std::string abbruch;  // the message of an XMLException
};

inline std::string verschachtelt(int tiefe) {
  std::string xml;
  for (int i = 0; i < tiefe; ++i) xml += "<a>";
  for (int i = 0; i < tiefe; ++i) xml += "</a>";
  return xml;
}

}  // namespace queltorules_30_0
