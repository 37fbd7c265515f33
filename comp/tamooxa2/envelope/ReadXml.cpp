#include "comp/tamooxa2/envelope/ReadXml.h"

#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "comp/tamooxa2/envelope/OxaSteuerungsInformation.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/logging/OxaLoggerAdapter.h"
#include "host/api/ResultCode.h"
#include "rules/values/NichtNull.h"
#include "rules/xml/XMLException.h"

namespace tamo::oxa2 {
namespace {

std::string alsDokument(std::string_view inhalt) {
  constexpr std::string_view kDeklaration = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)";
  std::string dokument;
  dokument.reserve(kDeklaration.size() + inhalt.size());
  dokument.append(kDeklaration).append(inhalt);
  return dokument;
}

void logLesefehler(const std::vector<rules::XMLReaderFehler>& fehler) {
  logError("Das Einlesen durch den OXA-Reader hat ", fehler.size(), " Fehler geliefert: ");
  for (const auto& [code, text] : fehler) logError("Einlesefehler: Code ", code, "; Text \"", text, '"');
}

}  // namespace

int readXml(const char* daten, std::size_t laenge, int nutzdatenIdx, const rules::IXMLReader* reader,
            const std::string& readerParameter, OXADaten* block) {
  const TraceScope trace(iface::LogLevel::Debug, "tamo::oxa2::readXml", "nutzdatenIdx=", nutzdatenIdx);
  rules::nichtNull(reader, "reader");
  rules::nichtNull(block, "block");

  OxaSteuerungsInformation steuerung;
  std::map<std::string, std::string> zusatzdaten;
  rules::XMLReaderErgebnis ergebnis{&steuerung, block, &zusatzdaten};
  std::vector<std::string> parameter;
  if (!readerParameter.empty()) parameter.push_back(readerParameter);
  OxaLoggerAdapter logger;
  std::vector<rules::XMLReaderFehler> fehler;
  try {
    logDebug("Beginne einlesen XML...");
    reader->read(alsDokument({daten, laenge}), ergebnis, parameter, &logger, fehler);
    logDebug("Ende einlesen XML.");
  } catch (const rules::XMLException& ausnahme) {
    logError("XMLException aufgetreten, Nachricht: ", ausnahme.what());
    return iface::ResultCode::GeneralError;
  } catch (const std::runtime_error& ausnahme) {
    logError("Laufzeitfehler aufgetreten, Nachricht: ", ausnahme.what());
    return iface::ResultCode::GeneralError;
  }

  block->setNutzdatenVersion(steuerung.getVersion());
  block->setArt(steuerung.getArt());
  if (fehler.empty()) return iface::ResultCode::Ok;
  logLesefehler(fehler);
  return iface::ResultCode::XmlReadError;
}

}  // namespace tamo::oxa2
