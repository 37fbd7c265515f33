/*
 * Prints the payload blocks of a request in two separate steps. getPageDescription first obtains
 * the template, from the settings or from the built-in compressed one; the caller then hands that
 * text to printNutzdaten, which runs the engine once for each block. Exceptions raised while the
 * engine prints become result codes in druckeBlock, whereas null arguments and errors from
 * preparing a block reach the caller as exceptions.
 */
#include "comp/tamooxa2/print/PrintUtils.h"

#include <exception>

#include <zlib.h>

#include "comp/tamooxa2/daten/OXANutzdatenListe.h"
#include "comp/tamooxa2/host/HostObjects.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/Fehlercode.h"
#include "comp/tamooxa2/print/PdfDateiname.h"
#include "comp/tamooxa2/print/PrintDaten.h"
#include "host/api/ResultCode.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2::PrintUtils {
namespace {

using rules::nichtNull;

int druckeBlock(print2::IPrintEngine& engine, iface::IVorgang& vorgang, PrintDaten& daten,
                const std::string& seitenbeschreibung) {
  // Catches std::exception and its descendants; anything else thrown passes through to the caller
  // of printNutzdaten.
  try {
    logDebug("Beginn PDF-Erstellung des ", daten.getNutzdatenblockIndex(), "-ten Nutzdatenblocks");
    // The engine is told whether several blocks are being printed. The count is the reduced one,
    // so five blocks with nurErsterBlock set give false.
    const int code = engine.print(&vorgang, &daten, seitenbeschreibung, daten.getAnzahlNutzdatenbloecke() > 1, 0);
    if (code != iface::Ok) logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", Fehlercode{code});
    return code;
  } catch (const std::exception& fehler) {
    logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", fehler.what());
    return iface::GeneralError;
  }
}

/// Replaces a text that is the path of an existing file by that file's content.
void ladeFallsDatei(iface::IHostContext* context, std::string& vorlage) {
  const auto datei = createHostObject<iface::IFileSystemObject>(context);
  if (!datei) {
    logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    return;
  }
  datei->setPath(vorlage);
  // A text that names no file is left as it is and later used as the template itself.
  if (datei->getArt() != iface::IFileSystemObject::Datei) return;
  logInfo(
      "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
      "Dateipfad.");
  // The message takes the path from `datei`, because `vorlage` held it until now and is the target
  // of the read.
  if (!datei->readContent(vorlage)) logError("Die Druckvorlage \"", datei->getPath(), "\" konnte nicht gelesen werden");
}

std::string vorlageAusEinstellungen(iface::IHostContext* context) {
  std::string vorlage;
  const auto einstellungen = requireEinstellungen(context);
  if (!einstellungen) return vorlage;
  // A failed read is logged but does not end the search; if the text stays empty,
  // getPageDescription falls back on the built-in template.
  if (einstellungen->getString(iface::setting::kDruckvorlage, vorlage) != 0) {
    logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
  }
  // The declaration may stand anywhere in the text, so leading blanks or a byte order mark do no
  // harm. XML without a declaration is tried as a path first.
  if (vorlage.find("<?xml") == std::string::npos) ladeFallsDatei(context, vorlage);
  return vorlage;
}

}  // namespace

int printNutzdaten(iface::IHostContext* context, iface::IVorgang* vorgang, print2::IPrintEngine* engine,
                   iface::IDefinitionsdatenService* definitionsdaten, const std::string* seitenbeschreibung,
                   rules::IQRValidator* validator, bool nurErsterBlock) {
  // dynamic_cast passes null on, so missing payloads and a list of another type end in the same
  // error.
  auto* liste = dynamic_cast<OXANutzdatenListe*>(nichtNull(vorgang, "vorgang")->getNutzdaten());
  if (!liste) {
    logError("Keine Nutzdaten vorhanden");
    return iface::GeneralError;
  }
  // Checked before the loop, so that a missing argument is found before the first PDF is written.
  nichtNull(engine, "engine");
  nichtNull(seitenbeschreibung, "seitenbeschreibung");
  iface::IVorgangsdaten* vorgangsdaten = nichtNull(vorgang->getVorgangsdaten(), "vorgangsdaten");

  unsigned anzahl = liste->getAnzahl();
  // Lowering the count itself, not just leaving the loop early, makes the file name and PrintDaten
  // treat the job as a single print too.
  if (nurErsterBlock && anzahl > 1) {
    logInfo("Druck erfolgt nur fuer den ersten von ", anzahl, " Nutzdatenbloecken");
    anzahl = 1;
  }
  logInfo("Beginne PDF-Erstellung von ", anzahl, " Nutzdatenbloecken");
  for (unsigned i = 0; i < anzahl; ++i) {
    OXADaten* block = liste->get(i);
    // Each block gets its own PrintDaten, so a setOhneKennzahlen call made during one block does
    // not affect the next. The object lives for one pass of the loop, and the engine may use it no
    // longer than that.
    PrintDaten daten(
        block, i, anzahl, validator, vorgangsdaten,
        getPdfDateiname(context, vorgangsdaten->getPdfDateiname(), block->getNutzdatenTicket(), anzahl > 1),
        definitionsdaten);
    // The first failure ends the job; blocks printed before it are not undone.
    if (const int code = druckeBlock(*engine, *vorgang, daten, *seitenbeschreibung); code != iface::Ok) {
      logInfo("Beende PDF-Erstellung: Fehler sind aufgetreten");
      return code;
    }
    logDebug("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
  }
  logInfo("Beende PDF-Erstellung: Keine Fehler");
  return iface::Ok;
}

bool getPageDescription(iface::IHostContext* context, const unsigned char* eingebaut, std::uint32_t laenge,
                        const DruckvorlageInfo* info, std::string& seitenbeschreibung) {
  // A template from the settings wins. `info` and `eingebaut` are then not looked at, so null goes
  // unnoticed for them in that case.
  seitenbeschreibung = vorlageAusEinstellungen(context);
  if (!seitenbeschreibung.empty()) {
    logInfo("tamo::oxa2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return true;
  }
  // uncompress takes the size of the buffer in `groesse` and fails with Z_BUF_ERROR if the result
  // does not fit. The string is not shortened afterwards, so unkomprimierteGroesse must be the
  // exact size; a larger one would leave zero bytes at the end.
  uLongf groesse = nichtNull(info, "info")->unkomprimierteGroesse;
  seitenbeschreibung.resize(groesse);
  const int status = uncompress(reinterpret_cast<Bytef*>(seitenbeschreibung.data()), &groesse,
                                nichtNull(eingebaut, "eingebaut"), laenge);
  // The string already has its full length here, so callers must go by the return value and not by
  // whether the text is empty.
  if (status != Z_OK) {
    logError("Die eingebaute Druckvorlage ", info->dateiname, " konnte nicht entpackt werden: ", zError(status));
  }
  return status == Z_OK;
}

}  // namespace tamo::oxa2::PrintUtils
