#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "comp/tamooxa2/services/BasePluginService.h"
#include "host/api/ISchemaResolverService.h"

namespace tamo::oxa2 {

/// A schema that is built into the library.
struct SchemaEintrag {
  std::string_view name;
  /// Stores both sizes and answers the start of the zlib stream.
  const unsigned char* (*get)(std::uint32_t* unkomprimiert, std::uint32_t* komprimiert);
};

/// Hands out the schemas of a table.
class BaseResolverService : public BasePluginService<iface::ISchemaResolverService> {
 public:
  /// The table must outlive the service.
  BaseResolverService(iface::IHostContext* context, const SchemaEintrag* tabelle, unsigned anzahl)
      : BasePluginService(context), tabelle_(tabelle, anzahl) {}

  /// std::invalid_argument when one of the pointers is null.
  bool resolveSchema(const std::string& name, const unsigned char** daten, std::uint32_t* unkomprimiert,
                     std::uint32_t* komprimiert) const override;
  std::string getSchemaPartName() const override { return "NN"; }
  std::string getSchemaZusatz() const override { return {}; }

 private:
  std::span<const SchemaEintrag> tabelle_;
};

/// The one format version of the envelope for which there are schemas.
inline constexpr int kSchemaFormatVersion = 11;

/// The format version of the envelope from the host's settings; 8 when they do not tell.
int getTransferFormatVersion(iface::IHostContext* context);

/// The envelope's namespace in that format version, or "Nicht unterstuetzt".
const char* getSchemaNamespace(int version);
const char* getSchemaNamespaceForContext(iface::IHostContext* context);

}  // namespace tamo::oxa2
