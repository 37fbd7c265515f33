#include "comp/tamooxa2/steps/CheckEingefuegtKennzeichen.h"

#include <memory>
#include <stdexcept>

#include "comp/tamooxa2/daten/Metadaten.h"
#include "comp/tamooxa2/logging/Log.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

CheckEingefuegtKennzeichen::CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp* meta)
    : meta_(rules::nichtNull(meta, "meta")) {}

int CheckEingefuegtKennzeichen::process(iface::IVorgangsdaten* /*vorgangsdaten*/, OXADaten* block,
                                        const ProcessingContext& /*kontext*/, VerarbeitungsErgebnis& /*ergebnis*/) {
  int code = iface::ResultCode::Ok;
  for (const std::unique_ptr<OXADatenIterator> wert(block->getIterator()); wert->istGueltig(); wert->weiterschalten()) {
    const std::string& name = wert->getIdentifier().getName();
    if (name.empty()) {
      logError("Daten-Iterator liefert einen ungueltigen Identifier");
      return iface::ResultCode::InternalError;
    }
    try {
      if (!istEingefuegt(name)) continue;
    } catch (const std::runtime_error& fehler) {
      logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", name, "\" : ", fehler.what());
      return iface::ResultCode::InternalError;
    }
    logError("Nutzdaten enthalten das Feld \"", name, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
    code = iface::ResultCode::InsertedFieldPresent;
  }
  return code;
}

bool CheckEingefuegtKennzeichen::istEingefuegt(const std::string& name) {
  if (const auto bekannt = eingefuegt_.find(name); bekannt != eingefuegt_.end()) return bekannt->second;

  const rules::IMetaFeld* feld = findMetaFeld(*meta_, name);
  if (!feld) {
    logWarn("Unbekanntes Feld \"", name,
            "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
    return false;
  }
  const auto& kennzeichen = rules::metaWert<std::string>(*feld, rules::IMetaFeld::KEY_EingefuegtKennzeichen);
  return eingefuegt_[name] = kennzeichen == "J" || kennzeichen == "P";
}

}  // namespace tamo::oxa2
