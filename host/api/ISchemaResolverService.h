#pragma once

#include <cstdint>
#include <string>

#include "host/api/IHostContext.h"

namespace tamo::plugin2::iface {

/// The XML schemas of the data kind.
class ISchemaResolverService {
 public:
  virtual ~ISchemaResolverService() = default;

  /// The location of the envelope's schema; false when there is none for the format version of the settings.
  virtual bool getRootSchema(std::string& schema) const = 0;
  virtual bool getZusatzSchema(std::string& schema) const = 0;
  /// Looks a schema up by its bare file name. The bytes are a zlib stream that the plugin owns until it is unloaded.
  /// For an unknown name the answer is false and only `*unkomprimiert` is set, to 0.
  virtual bool resolveSchema(const std::string& name, const unsigned char** daten, std::uint32_t* unkomprimiert,
                             std::uint32_t* komprimiert) const = 0;
  virtual std::string getSchemaPartName() const = 0;
  virtual std::string getSchemaZusatz() const = 0;

  /// The context that the service was created with, and owns.
  virtual IHostContext* getContext() = 0;
  virtual const IHostContext* getContext() const = 0;
};

}  // namespace tamo::plugin2::iface
