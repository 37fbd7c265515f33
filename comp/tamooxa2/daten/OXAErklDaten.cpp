/*
 * Stores the Vorsatz among the ordinary field values, so iteration, dump and comparison of the
 * base class cover it. Private numbers live in a map of their own and take no part in these.
 */
#include "comp/tamooxa2/daten/OXAErklDaten.h"

#include "comp/tamooxa2/logging/Log.h"

namespace tamo::oxa2 {
namespace {

OXAIdentifier identifierVon(Vorsatzfeld feld) {
  // The enumerator's value is the index, so both lists must keep the same order: Erstelldatum is 4
  // and finds the fifth name. The spelling here is the one in the path.
  static constexpr std::array kNamen = {"AbsName",      "AbsOrt",  "AbsPlz",    "AbsStr",   "Erstelldatum",
                                        "Erstellzeit",  "ID",      "IDEhefrau", "ordNrArt", "StNr",
                                        "unterfallart", "vorgang", "Zeitraum"};
  return {std::string("/Vorsatzdat/Vorsatzdaten/") + kNamen.at(static_cast<std::size_t>(feld)), {1, 1}};
}

}  // namespace

void OXAErklDaten::dump(iface::IPluginLogger* logger) const {
  logTo(logger, iface::LogLevel::Info, "OXAErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
  OXADaten::dump(logger);
}

std::string OXAErklDaten::getVorsatzwert(Vorsatzfeld feld) const { return getWert(identifierVon(feld)); }

void OXAErklDaten::setVorsatzwert(Vorsatzfeld feld, const std::string& wert) { setWert(identifierVon(feld), wert); }

void OXAErklDaten::addPrivateKennnummer(const rules::IIdentifier& feld, const std::string& kennnummer) {
  // emplace leaves an existing entry untouched and reports that it inserted nothing.
  if (!privateKennnummern_.emplace(feld, kennnummer).second) {
    throw PrivateKennnummerFehler("Unter " + feld.getName() + " ist bereits eine private Kennnummer hinterlegt worden");
  }
}

std::string OXAErklDaten::getPrivateKennnummer(const rules::IIdentifier& feld) const {
  // Searches by view without copying the identifier or checking its indices.
  const auto eintrag = privateKennnummern_.find(IdentifierSicht(feld));
  return eintrag == privateKennnummern_.end() ? std::string() : eintrag->second;
}

}  // namespace tamo::oxa2
