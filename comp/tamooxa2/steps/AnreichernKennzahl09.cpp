#include "comp/tamooxa2/steps/AnreichernKennzahl09.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "comp/tamooxa2/logging/Log.h"
#include "util/Strings.h"

namespace tamo::oxa2 {
namespace {

constexpr std::size_t kLaengeHersteller = 5;
constexpr int kFehlerId = 89;

enum Teil { Hersteller, BeraterName, BeraterBezeichnung, Vorwahl, Rufnummer, MandantName, AnzahlTeile };

OXAIdentifier imSteuerfall(const char* pfad) {
  return {std::string("/Anmeldungssteuern/Steuerfall/") + pfad, {1, 1, 1, 1}};
}

/// A field of the adviser that the filing carries stays, even when it is empty.
void ergaenzeBerater(OXADaten& block, const char* pfad, const std::string& wert) {
  if (wert.empty()) return;
  const OXAIdentifier feld = imSteuerfall(pfad);
  if (!block.findWert(feld)) block.setWert(feld, wert);
}

void ergaenzeMandant(OXADaten& block, const std::string& name) {
  if (name.empty()) return;
  const OXAIdentifier feld = imSteuerfall("Mandant/Name");
  if (block.getWert(feld).empty()) block.setWert(feld, name);
}

void reichereAn(OXADaten& block, const std::vector<std::string>& teile) {
  ergaenzeBerater(block, "Berater/Name", teile[BeraterName]);
  ergaenzeBerater(block, "Berater/Bezeichnung", teile[BeraterBezeichnung]);
  ergaenzeBerater(block, "Berater/Telefon", teile[Vorwahl] + teile[Rufnummer]);
  ergaenzeMandant(block, teile[MandantName]);
}

}  // namespace

int AnreichernKennzahl09::process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block,
                                  const ProcessingContext& /*kontext*/, VerarbeitungsErgebnis& ergebnis) {
  if (!block->findWert(kennzahl09_)) {
    logDebug(
        "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in QueltoRules geprueft "
        "worden ist");
    return iface::ResultCode::Ok;
  }

  const std::string wert = block->getWert(kennzahl09_);
  std::string hersteller = wert;
  if (wert.size() != kLaengeHersteller) {
    if (std::ranges::count(wert, '*') != AnzahlTeile - 1) {
      logError("Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
      return iface::ResultCode::Ok;
    }
    const std::vector<std::string> teile = util::split(wert, "*");
    hersteller = teile[Hersteller];
    reichereAn(*block, teile);
  }

  if (hersteller == vorgangsdaten->getHersteller()) return iface::ResultCode::Ok;
  ergebnis.addFehlerMeldung(block->getNutzdatenTicket(), kFehlerId,
                            "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 "
                            "(Satz2) unterscheiden sich.");
  return iface::ResultCode::PlausibilityErrors;
}

}  // namespace tamo::oxa2
