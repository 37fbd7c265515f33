#pragma once

#include <string>
#include <vector>

#include "comp/tamooxa2/services/BasePluginService.h"
#include "host/api/ISelectListService.h"
#include "rules/engine/IQRValidator.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

namespace tamo::oxa2 {

/// Lists the values of a rule set's open enumerations. A meta value of the wrong type throws boost::bad_any_cast.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
 public:
  /// The validator must outlive the service.
  SelectListService(rules::IQRValidator* validator, iface::IHostContext* context);

  int getSelectList(const std::string& feldkennung, std::string& xml) const override;

 private:
  const rules::IMetaDatenartVZApp* meta_;
};

/// Empty for a field without a type.
std::string getFeldtypName(const rules::IMetaFeld& feld);

/// Appends the container's own fields, then those of each container in it.
void collectFelder(const rules::IMetaContainer& container, std::vector<const rules::IMetaFeld*>& felder);

}  // namespace tamo::oxa2
