// evaluate, and its steps that concern neither a mode nor the state of the filing.

#include "comp/tamooxa2/print/fixations/BaseFixation2.h"

#include <string_view>

#include "comp/tamooxa2/logging/Log.h"
#include "host/api/print/PrintUtil.h"
#include "host/api/print/PrintVariablen.h"
#include "util/Strings.h"

namespace tamo::print2::businesslogic {

// Collects service, block, global scope and request data before the first export, so that a
// missing one throws while both sets of variables are still unchanged. The signature and the
// operating mode go to the global variables, the other steps write to `exportVariablen`. Most
// steps are virtual, so a derived fixation can replace one and keep this order.
void BaseFixation2::evaluate(FormatState* state, std::vector<std::string> /*namen*/, SimplyTypedMap* konfiguration,
                             SimplyTypedMap* exportVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::evaluate");
  DataSetService service;
  if (!getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
  }
  IPrintDaten* daten = service->getPrintDaten();
  if (!daten) {
    throw PrintException(
        "Keine Steuerfalldaten vorhanden. Besteht eine TaMoData Anbindung? Klasse nicht funktionsfaehig - "
        "BaseFixation wird abgebrochen",
        __FILE__, __LINE__);
  }
  Variablen global;
  if (!getVariables(state, SCOPE_GLOBAL, global)) {
    throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
  }
  const auto& vorgangsdaten = vorgangsdatenVon(daten);

  exportIstSigniert(&global, daten);
  exportTestfall(service, exportVariablen);
  exportOperatingMode(state, &global);
  exportFusszeile(daten, &global, konfiguration, exportVariablen);
  exportHashcode(vorgangsdaten.getHashcode(), exportVariablen);
  exportUebermittlungszeitpunkt(daten, exportVariablen);
  // The same step runs for two lists of field ids, which differ in the `optional` flag that is
  // handed on to exportDataField.
  exportFeldVariablen(state, konfiguration, exportVariablen, "feldvariablen.feldids", false);
  exportFeldVariablen(state, konfiguration, exportVariablen, "feldvariablen.feldids.optional", true);
  exportDebugVariables(state, exportVariablen, "TamoPrintDebugVariable");
  // The print mode is read from the global scope only now, after the steps that may write there.
  exportDruckmodus(druckmodusVon(*global), exportVariablen);
  // Stored as the text "1" or "0", so a form has to compare it as a string.
  exportVariablen->setStringVariable("export.ist_erste_seite_druck", vorgangsdaten.istErsteSeiteDruck() ? "1" : "0");
  exportVariablen->setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::exportFusszeile(IPrintDaten* daten, Variablen* globaleVariablen, SimplyTypedMap* /*konfiguration*/,
                                    SimplyTypedMap* exportVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportFusszeile");
  const std::string& fusstext = vorgangsdatenVon(daten).getFusstext();
  // Without a footer text the variable is not set at all, rather than set to an empty one.
  if (!fusstext.empty()) exportVariablen->setStringVariable("export.meta.fusstext", fusstext);

  // A missing global variable reads as empty, so the line is still built, with gaps. With print
  // version "27, 4, 4, 0", plugin "plugin_abc" and plugin version "1, 2, 3, 0" it becomes
  // "gedruckt mit TaMo-Print 27.4.4/abc 1.2.3".
  const auto global = [&](std::string_view name) { return (*globaleVariablen)->getStringVariable(name).value_or(""); };
  std::string version = "gedruckt mit TaMo-Print " + formatiereVersion(global(kVarPrintVersion));
  version += "/" + bereinigePluginName(global(kVarPluginName));
  version += " " + formatiereVersion(global(kVarPluginVersion));
  exportVariablen->setStringVariable("export.meta.programmversion", version);
}

std::string BaseFixation2::formatiereVersion(const std::string& version) {
  // Works from the inside out: "27, 4, 4, 0" is cut at the last comma to "27, 4, 4", becomes "27.
  // 4. 4" and then loses its blanks. The cut must come first, as it needs the commas that the
  // replacement removes.
  return util::removeChars(util::replaceAll(util::substringBeforeLast(version, ","), ",", "."), " ");
}

std::string BaseFixation2::bereinigePluginName(const std::string& name) {
  constexpr std::string_view kVorsatz = "plugin_";
  // Matches at the start and in lower case only: "plugin_abc" gives "abc", while "my_plugin_abc"
  // stays as it is.
  return name.starts_with(kVorsatz) ? name.substr(kVorsatz.size()) : name;
}

void BaseFixation2::exportFeldVariablen(FormatState* state, SimplyTypedMap* konfiguration,
                                        SimplyTypedMap* exportVariablen, const std::string& liste, bool optional) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportFeldVariablen");
  std::vector<std::string> feldIds;
  PrintUtil_splitStringX(konfiguration->getStringVariable(liste).value_or(""), ",", feldIds);
  const std::string praefix = konfiguration->getStringVariable("prefix.feldvariablen").value_or("");
  // The prefix applies to the variable, not to the lookup: with prefix "feld." the field "abc" is
  // read by its id "abc" and exported as "feld.abc".
  for (const auto& feldId : feldIds) exportDataField(state, feldId, exportVariablen, praefix + feldId, optional, "");
}

const iface::IVorgangsdaten& BaseFixation2::vorgangsdatenVon(const IPrintDaten* daten) {
  // A missing block and a block without request data end in the same exception. The reference
  // returned belongs to the block's request data and must not outlive it.
  return pruefeVorgangsdaten(daten ? daten->getVorgangsdaten() : nullptr);
}

const iface::IVorgangsdaten& BaseFixation2::pruefeVorgangsdaten(const iface::IVorgangsdaten* vorgangsdaten) {
  if (!vorgangsdaten) {
    throw PrintException("Keine Vorgangsdaten vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
  }
  return *vorgangsdaten;
}

int BaseFixation2::druckmodusVon(const FormatStateVariables& globaleVariablen) {
  // A mode that was not set reads as PRINT_MODE_UNKNOWN, so exportDruckmodus needs no separate
  // case for a missing one.
  return globaleVariablen.getIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE).value_or(PRINT_MODE_UNKNOWN);
}

}  // namespace tamo::print2::businesslogic
