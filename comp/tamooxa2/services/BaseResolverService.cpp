#include "comp/tamooxa2/services/BaseResolverService.h"

#include <algorithm>

#include "comp/tamooxa2/XmlFormat.h"
#include "comp/tamooxa2/host/HostObjects.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

bool BaseResolverService::resolveSchema(const std::string& name, const unsigned char** daten,
                                        std::uint32_t* unkomprimiert, std::uint32_t* komprimiert) const {
  rules::nichtNull(daten, "daten");
  rules::nichtNull(komprimiert, "komprimiert");
  *rules::nichtNull(unkomprimiert, "unkomprimiert") = 0;
  const auto eintrag = std::ranges::find(tabelle_, name, &SchemaEintrag::name);
  if (eintrag == tabelle_.end()) return false;
  *daten = eintrag->get(unkomprimiert, komprimiert);
  return true;
}

int getTransferFormatVersion(iface::IHostContext* context) {
  constexpr int kStandardVersion = 8;
  return getIntSetting(createHostObject<iface::IEinstellungen>(context).get(), iface::setting::kFormatVersion,
                       kStandardVersion);
}

const char* getSchemaNamespace(int version) {
  return version == kSchemaFormatVersion ? kEnvelopeNamespace : "Nicht unterstuetzt";
}

const char* getSchemaNamespaceForContext(iface::IHostContext* context) {
  return getSchemaNamespace(getTransferFormatVersion(context));
}

}  // namespace tamo::oxa2
