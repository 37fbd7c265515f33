#include "plugin/ustva/SchemaResolverService.h"

#include <cstdint>
#include <iterator>

#include "plugin/ustva/EmbeddedFiles.h"

namespace tamo::ustva::az2017 {
namespace {

constexpr const char* kRootSchema = "quelto11_UStA_201701_extern.xsd";

template <const oxa2::EmbeddedFile& datei>
const unsigned char* get(std::uint32_t* unkomprimiert, std::uint32_t* komprimiert) {
  *unkomprimiert = datei.size;
  *komprimiert = datei.compressedSize;
  return datei.block;
}

constexpr SchemaEintrag kSchemas[] = {
    {kRootSchema, get<kEnvelopeSchema>},
    {"usta_201701.xsd", get<kPayloadSchema>},
};

}  // namespace

SchemaResolverService::SchemaResolverService(iface::IHostContext* context)
    : BaseResolverService(context, kSchemas, std::size(kSchemas)) {}

bool SchemaResolverService::getRootSchema(std::string& schema) const {
  if (oxa2::getTransferFormatVersion(hostContext()) != oxa2::kSchemaFormatVersion) return false;
  schema = std::string("./") + kRootSchema;
  return true;
}

}  // namespace tamo::ustva::az2017
