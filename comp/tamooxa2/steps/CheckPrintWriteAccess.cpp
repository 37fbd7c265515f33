#include "comp/tamooxa2/steps/CheckPrintWriteAccess.h"

#include <string>

#include "comp/tamooxa2/host/HostObjects.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/pipeline/Anfrage.h"
#include "comp/tamooxa2/print/PdfDateiname.h"
#include "comp/tamooxa2/steps/ExclusiveOpen.h"

namespace tamo::oxa2 {
namespace {

bool istSchreibbar(iface::IFileSystemObject& datei, const std::string& pfad) {
  datei.setPath(pfad);
  if (datei.isAccessible(iface::IFileSystemObject::Vorhanden)) {
    if (datei.isAccessible(iface::IFileSystemObject::Schreibbar) && canOpenExclusively(pfad)) return true;
    logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", pfad);
    return false;
  }
  if (!datei.erzeuge()) {
    logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", pfad);
    return false;
  }
  datei.entferne(0);
  return true;
}

}  // namespace

int CheckPrintWriteAccess::process(iface::IVorgang* vorgang, const ProcessingContext& kontext,
                                   VerarbeitungsErgebnis& /*ergebnis*/) {
  const iface::IVorgangsdaten* vorgangsdaten = requireVorgangsdaten(vorgang);
  if (!vorgangsdaten->mitDruck()) return iface::ResultCode::Ok;
  const OXANutzdatenListe* liste = requireNutzdaten(vorgang);
  if (!liste) return iface::ResultCode::InconsistentState;
  const auto datei = requireHostObject<iface::IFileSystemObject>(
      kontext.getHostContext(), "Factory fuer Dateisystemobjekt kann nicht instanziiert werden",
      "Dateisystemobjekt kann nicht instanziiert werden");
  if (!datei) return iface::ResultCode::InternalError;

  for (unsigned i = 0; i < liste->getAnzahl(); ++i) {
    const std::string pfad = PrintUtils::getPdfDateiname(kontext.getHostContext(), vorgangsdaten->getPdfDateiname(),
                                                         liste->get(i)->getNutzdatenTicket(), liste->getAnzahl() > 1);
    if (pfad.empty()) {
      logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
      return iface::ResultCode::InternalError;
    }
    if (!istSchreibbar(*datei, pfad)) return iface::ResultCode::PdfFileNotWritable;
  }
  return iface::ResultCode::Ok;
}

}  // namespace tamo::oxa2
