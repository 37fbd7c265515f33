#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "host/api/IProcessingInfoService.h"
#include "host/api/IQueltoDataProcessingService.h"
#include "host/api/ISchemaResolverService.h"
#include "host/api/ISelectListService.h"
#include "host/services/HostContext.h"
#include "host/services/PluginRegistry.h"

namespace tamo::host {

/// A plugin library, loaded and initialised for as long as this lives. Whatever came from it must go first: services,
/// requests that it has read, and exceptions that it threw. The host's own failures are HostErrors.
class Plugin {
 public:
  explicit Plugin(const std::filesystem::path& library);

  /// ../lib/libtorvak_2017.so, seen from the running program.
  static std::filesystem::path besideProgram();

  const PluginRegistry& getRegistry() const { return registry_; }
  std::list<int> getTypes() const;

  /// Each service gets its own copy of the context. Never null.
  std::unique_ptr<iface::IQueltoDataProcessingService> createDataProcessing(const HostContext& context = {}) const;
  std::unique_ptr<iface::IProcessingInfoService> createProcessingInfo(const HostContext& context = {}) const;
  std::unique_ptr<iface::ISchemaResolverService> createSchemaResolver(const HostContext& context = {}) const;
  std::unique_ptr<iface::ISelectListService> createSelectList(const HostContext& context = {}) const;

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  template <class Function>
  Function find(const std::string& exportName) const;
  template <class Service>
  std::unique_ptr<Service> create(iface::PluginServiceType type, const HostContext& context) const;

  std::unique_ptr<void, Unload> handle_;
  PluginRegistry registry_;
};

}  // namespace tamo::host
