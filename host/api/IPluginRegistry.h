#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tamo::plugin2::iface {

enum PluginServiceType : std::int32_t {
  SelectList = 1,
  DataProcessing = 2,
  ProcessingInformation = 4,
  SchemaResolver = 7,
};

/// Properties by which the host tells plugins apart, such as "Datenart" and "Veranlagungszeitraum".
using PluginInformation = std::map<std::string, std::string>;

/// Where a plugin says what it offers. The host copies what it keeps; false means that it refused the call.
class IPluginRegistry {
 public:
  virtual ~IPluginRegistry() = default;

  virtual bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                              const std::string& minimumHostVersion) = 0;
  /// `exportName` is the symbol of the ServiceFactory for that type of service.
  virtual bool registerService(int serviceType, const std::string& exportName, const std::string& pluginName,
                               const PluginInformation& information) = 0;
};

}  // namespace tamo::plugin2::iface
