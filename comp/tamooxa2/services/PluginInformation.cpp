#include "comp/tamooxa2/services/PluginInformation.h"

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

iface::PluginInformation getPluginInformation(const rules::IQRValidator* validator) {
  using Meta = rules::IMetaDatenartVZApp;
  rules::nichtNull(validator, "validator");

  iface::PluginInformation information;
  copyProperty(validator->getWert(Meta::KEY_Version), "Label-Information", information);
  copyProperty(validator->getWert(Meta::KEY_BranchUrsprung), "Branch-Information", information);
  copyProperty(validator->getWert(Meta::KEY_Datenart), "Datenart", information);
  const boost::any wert = validator->getWert(Meta::KEY_VZbasiert);
  if (const bool* vzBasiert = boost::any_cast<bool>(&wert)) {
    copyProperty(validator->getWert(*vzBasiert ? Meta::KEY_VZ : Meta::KEY_AppVersion),
                 *vzBasiert ? "Veranlagungszeitraum" : "Version", information);
  }
  information.emplace("OXA Runtime-Version", "30_0");
  return information;
}

void copyProperty(const boost::any& wert, const std::string& key, iface::PluginInformation& information) {
  const auto* text = boost::any_cast<std::string>(&wert);
  if (text && !text->empty()) information.emplace(key, *text);
}

}  // namespace tamo::oxa2
