// The circumstances of a printout: modes, signature, test case, hash code and time of transmission.

#include <variant>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "host/api/print/DataItemDataField.h"
#include "host/api/print/PrintVariablen.h"
#include "util/Conversion.h"
#include "util/TamoDate.h"

namespace tamo::print2::businesslogic {
namespace {

// The numbers expected in kVarBetriebsmodus. 0 belongs to neither mode and so can stand for an
// unreadable value.
enum Betriebsmodus : int { Server = 1, Client = 2 };

// name and hinweis are exported as they are; fehlerhaft makes exportDruckmodus log the hint as an
// error too.
struct Druckmodus {
  const char* name;
  const char* hinweis;
  bool fehlerhaft;
};

// Covers every int: a value outside the known modes gives "UNGUELTIG", as distinct from the
// explicit PRINT_MODE_UNKNOWN. The live mode has a single blank as its hint.
Druckmodus beschreibeDruckmodus(int druckmodus) {
  switch (druckmodus) {
    case PRINT_MODE_UNKNOWN:
      return {"UNKNOWN", "Unbekannter Druckmodus", true};
    case PRINT_MODE_PREVIEW:
      return {"PREVIEW", "*** Entwurf ***", false};
    case PRINT_MODE_LIVE:
      return {"LIVE", " ", false};
    case PRINT_MODE_DEBUG:
      return {"DEBUG", "*** Debugversion ***", false};
    default:
      return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
  }
}

// The field's property named by eigenschaft holds the name of the variable to set; the field's
// value becomes its content. A field that does not fit is logged and skipped, so the caller's loop
// goes on.
void exportDebugVariable(const DataField& feld, const std::string& eigenschaft, SimplyTypedMap& exportVariablen) {
  const auto* mitItem = dynamic_cast<const DataItemDataField*>(&feld);
  if (!mitItem || !mitItem->getDataItem()) {
    oxa2::logError(kMeldungKeinDataItem);
    return;
  }
  const AbstractDataItem& item = *mitItem->getDataItem();
  // get_if gives null for a null pointer as well as for a value that is not a string, so a missing
  // property and one of another type both end in the message below.
  if (const auto* variable = std::get_if<std::string>(item.getProperty(eigenschaft))) {
    exportVariablen.setStringVariable(*variable, feld.getWert());
  } else {
    oxa2::logError("Bei Feld mit ID >", item.getName(), "< ist die Eigenschaft >", eigenschaft,
                   "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
  }
}

}  // namespace

// Settles the mode once per print run and then calls the matching setup. The variable in the
// global scope serves as the marker that this has been done.
void BaseFixation2::exportOperatingMode(FormatState* state, Variablen* globaleVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportOperatingMode");
  // The service is tested for presence and not used further. The exception comes before any
  // variable is written.
  if (DataSetService service; !getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__, __LINE__);
  }
  FormatStateVariables& global = **globaleVariablen;
  // Later calls end here, so a mode set earlier is kept and the setup does not run again.
  if (global.hasVariable(kExportBetriebsmodus)) return;

  const auto angabe = global.getStringVariable(kVarBetriebsmodus);
  if (!angabe) {
    oxa2::logWarn("Betriebsmodus per Variable ", kVarBetriebsmodus, " NICHT angegeben - Annahme: Client - Betrieb");
  }
  // No value means client. A value that cannot be read as a number becomes 0, which matches
  // neither mode and is exported as "unbekannt".
  const int nummer = angabe ? util::fromStringOrDefault(*angabe, 0) : Client;
  const char* modus = kUnbekannt;
  if (nummer == Server) modus = kServer;
  if (nummer == Client) modus = kClient;
  // Written before the setup, which can therefore already read it, and also for an unknown mode,
  // so that its error is not logged again by the next call.
  global.setStringVariable(kExportBetriebsmodus, modus);

  if (nummer == Server) {
    setupServerMode(globaleVariablen);
  } else if (nummer == Client) {
    setupClientMode(globaleVariablen);
  } else {
    oxa2::logError("Unbekannter Betriebsmodus von tamoprint: ", nummer);
  }
  // The assumed client mode has already been reported by the warning above.
  if (angabe) oxa2::logDebug("TaMoPrint Betriebsmodus: ", modus);
}

// Adds nothing to the variables; the client mode needs no more than what exportOperatingMode has
// set.
void BaseFixation2::setupClientMode(Variablen* /*globaleVariablen*/) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::setupClientMode");
}

// Leaves the variables untouched, like setupClientMode.
void BaseFixation2::setupServerMode(Variablen* /*globaleVariablen*/) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::setupServerMode");
}

// Both variables are written for faulty modes too, so a printout in such a mode carries the hint
// as well as the log.
void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap* exportVariablen) {
  const Druckmodus modus = beschreibeDruckmodus(druckmodus);
  if (modus.fehlerhaft) oxa2::logError(modus.hinweis);
  exportVariablen->setStringVariable("export.druckmodus", modus.name);
  exportVariablen->setStringVariable("export.druckmodus.hinweis", modus.hinweis);
}

// Throws when there is no tax case, because false would otherwise read as "not signed". The answer
// comes from the transaction data; the kind of dispatch is merely logged.
bool BaseFixation2::istSteuerfallSigniert(IPrintDaten* daten) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::istSteuerfallSigniert");
  if (!daten) {
    oxa2::logError("Kein Steuerfall übergeben!");
    throw PrintException("Kein Steuerfall übergeben! - Abbruch.", __FILE__, __LINE__);
  }
  const auto& vorgangsdaten = vorgangsdatenVon(daten);
  oxa2::logDebug("Steuerfall Versandart: ", vorgangsdaten.getVersandart());
  return vorgangsdaten.istSigniert();
}

void BaseFixation2::exportIstSigniert(Variablen* globaleVariablen, IPrintDaten* daten) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportIstSigniert");
  // Runs before the look at the variable, so missing data throws even if the state is already
  // known. The qualified name binds the call to this class's own check, without virtual dispatch.
  const bool signiert = BaseFixation2::istSteuerfallSigniert(daten);
  FormatStateVariables& global = **globaleVariablen;
  // The first value stands for the whole print run; a different result for later data does not
  // change it.
  if (const auto bisher = global.getStringVariable(kExportIstSigniert)) {
    oxa2::logDebug("Ausdruck gilt bereits als signiert: ", *bisher);
    return;
  }
  oxa2::logDebug("Steuerfall Versandart: ", vorgangsdatenVon(daten).getVersandart());
  global.setStringVariable(kExportIstSigniert, signiert ? kJa : kNein);
  oxa2::logDebug(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides share this signature
void BaseFixation2::exportTestfall(DataSetService service, SimplyTypedMap* exportVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportTestfall");
  const auto& vorgangsdaten = vorgangsdatenVon(service ? service->getPrintDaten() : nullptr);
  const std::string& testmerker = vorgangsdaten.getTestmerker();
  // The marker is exported as stored, even when empty; the decision below is kept in a variable of
  // its own.
  exportVariablen->setStringVariable("datensatz.testmerker", testmerker);
  oxa2::logDebug("Testmerker: ", testmerker);
  oxa2::logDebug("Hersteller: ", vorgangsdaten.getHersteller());

  // Compares the exact text: an empty marker, "0" and nine zeros mean no test case, while "000"
  // would count as one.
  const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
  oxa2::logDebug(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
  exportVariablen->setStringVariable("export.steuerfall.istTestfall", testfall ? kJa : kNein);
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exportVariablen) {
  // An empty hash code leaves a value set earlier in place.
  if (!hashcode.empty()) exportVariablen->setStringVariable("export.hashcode", hashcode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(IPrintDaten* daten, SimplyTypedMap* exportVariablen) {
  if (!daten) {
    oxa2::logError("Steuerfall ist nicht gesetzt!");
    return;
  }
  // Only an empty or blank text fails. It leaves the date at the present moment, which must not pass for the time of
  // transmission.
  util::TamoDate zeitpunkt;
  if (!util::parseTimestamp(vorgangsdatenVon(daten).getUebermittlungszeitpunkt(), zeitpunkt)) {
    oxa2::logDebug("Uebermittlungszeitpunkt nicht gesetzt!");
    return;
  }
  // Date and time come from the same parsed moment, for instance "05.03.2024" and "14:07:09". On
  // failure neither is set.
  exportVariablen->setStringVariable("export.meta.datenuebermittlung.datum", zeitpunkt.format("%d.%m.%Y"));
  exportVariablen->setStringVariable("export.meta.datenuebermittlung.zeit", zeitpunkt.format("%H:%M:%S"));
}

// Copies the values of numbered fields into variables, in debug mode alone. Service, data, global
// variables and print mode are checked in turn, and the first that fails ends the call with
// nothing written.
void BaseFixation2::exportDebugVariables(FormatState* state, SimplyTypedMap* exportVariablen,
                                         const std::string& praefix) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportDebugVariables");
  DataSetService service;
  if (!getDataSetService(state, service)) return;
  if (!service->getPrintDaten()) {
    oxa2::logError("Keine Steuerfalldaten vorhanden. Besteht eine TaMoData Anbindung? Klasse nicht funktionsfaehig!");
    return;
  }
  Variablen global;
  if (!getVariables(state, SCOPE_GLOBAL, global)) return;
  if (druckmodusVon(*global) != PRINT_MODE_DEBUG) {
    oxa2::logDebug(
        "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
    return;
  }
  // Reads praefix.1, praefix.2 and so on until a number has no field. The numbering must have no
  // gaps: if .3 is missing, .4 is not reached.
  for (int k = 1; const auto feld = service->getFeld(praefix + "." + util::toString(k)); ++k) {
    // The prefix has a second use here, as the name of the property that holds the target
    // variable.
    exportDebugVariable(*feld, praefix, *exportVariablen);
  }
}

}  // namespace tamo::print2::businesslogic
