#include "comp/tamooxa2/services/SelectListService.h"

#include "comp/tamooxa2/daten/Metadaten.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/services/AuswahlListenWriter.h"
#include "host/api/ResultCode.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;
using rules::metaWert;
using rules::metaWertOder;
using Container = std::vector<const IMetaContainer*>;

void addListe(AuswahlListenWriter& writer, const std::string& feldkennung, const IMetaFeld& feld) {
  if (getFeldtypName(feld) != "NichtAbgeschlosseneEnumeration") return;
  writer.addAuswahlListe(feldkennung, metaWert<std::vector<std::string>>(feld, IMetaFeld::KEY_EnumerationWerte));
}

int schreibeAlleListen(const IMetaDatenartVZApp& meta, std::string& xml) {
  const bool eindeutig = metaWertOder(meta, IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig, true);
  std::vector<const IMetaFeld*> felder;
  for (const auto* container : metaWert<Container>(meta, IMetaDatenartVZApp::KEY_ContainerListe)) {
    collectFelder(*container, felder);
  }

  AuswahlListenWriter writer(&xml);
  for (const IMetaFeld* feld : felder) {
    const auto feldkennung =
        metaWertOder<std::string>(*feld, eindeutig ? IMetaFeld::KEY_Name : IMetaFeld::KEY_PfadName, {});
    if (feldkennung.empty()) {
      logError("Keine Informationen zu Feld Feldkennung gefunden.");
      return iface::ResultCode::InternalError;
    }
    addListe(writer, feldkennung, *feld);
  }
  return iface::ResultCode::Ok;
}

int schreibeListe(const IMetaDatenartVZApp& meta, const std::string& feldkennung, std::string& xml) {
  const IMetaFeld* feld = findMetaFeld(meta, feldkennung);
  if (!feld) {
    logDebug("Keine Informationen zu Feld ", feldkennung, " gefunden.");
    return iface::ResultCode::NoSelectListData;
  }
  AuswahlListenWriter writer(&xml);
  addListe(writer, feldkennung, *feld);
  return iface::ResultCode::Ok;
}

}  // namespace

SelectListService::SelectListService(rules::IQRValidator* validator, iface::IHostContext* context)
    : BasePluginService(context), meta_(rules::nichtNull(validator, "validator")->getMeta()) {}

int SelectListService::getSelectList(const std::string& feldkennung, std::string& xml) const {
  const TraceScope trace(iface::LogLevel::Info, "tamo::oxa2::SelectListService::getSelectList");
  const int code = feldkennung.empty() ? schreibeAlleListen(*meta_, xml) : schreibeListe(*meta_, feldkennung, xml);
  if (code != iface::ResultCode::Ok || !xml.empty()) return code;
  logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
  return iface::ResultCode::NoSelectListData;
}

std::string getFeldtypName(const IMetaFeld& feld) {
  return metaWertOder<std::string>(feld, IMetaFeld::KEY_Feldtyp, {});
}

void collectFelder(const IMetaContainer& container, std::vector<const IMetaFeld*>& felder) {
  const auto& eigene = metaWert<std::vector<const IMetaFeld*>>(container, IMetaContainer::KEY_FelderListe);
  felder.insert(felder.end(), eigene.begin(), eigene.end());
  for (const auto* kind : metaWert<Container>(container, IMetaContainer::KEY_ContainerListe))
    collectFelder(*kind, felder);
}

}  // namespace tamo::oxa2
