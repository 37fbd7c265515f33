#pragma once

#include <map>
#include <string>

#include "host/api/IPluginRegistry.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// What one plugin has said about itself. A later registration of a service type replaces the earlier one.
class PluginRegistry : public iface::IPluginRegistry {
 public:
  struct Versions {
    std::string product;
    std::string file;
    std::string minimumHost;
  };

  struct Registration {
    std::string exportName;
    std::string pluginName;
    iface::PluginInformation information;
  };

  bool setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                      const std::string& minimumHostVersion) override {
    versions_ = {productVersion, fileVersion, minimumHostVersion};
    return true;
  }

  bool registerService(int serviceType, const std::string& exportName, const std::string& pluginName,
                       const iface::PluginInformation& information) override {
    services_[serviceType] = {exportName, pluginName, information};
    return true;
  }

  const Versions& getVersions() const { return versions_; }

  /// By service type.
  const std::map<int, Registration>& getServices() const { return services_; }

 private:
  Versions versions_;
  std::map<int, Registration> services_;
};

}  // namespace tamo::host
