/*
 * Loads the plugin library, lets it register its services and creates them on request. The
 * constructor's initialize call fills the registry; create later looks up a service type there,
 * finds the factory by its exported name and calls it. The handle is declared before the registry
 * and so outlives it.
 */
#include "host/cli/Plugin.h"

#include <dlfcn.h>

#include "host/api/PluginExports.h"
#include "host/services/HostError.h"
#include "host/services/Utf8.h"

namespace tamo::host {

// handle_ owns the library from here on, so it is also unloaded when a later step of the
// constructor throws.
Plugin::Plugin(const std::filesystem::path& library) : handle_(dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) throw HostError(std::string("cannot load the plugin: ") + dlerror());
  const auto initialize = find<iface::InitializeFunc>(iface::kInitializeExport);
  try {
    if (initialize(&registry_)) return;
  } catch (const std::exception& failure) {
    // The plugin's own exception would outlive its code.
    throw HostError("the plugin failed to start: " + toUtf8(failure.what()));
  }
  throw HostError("the plugin failed to start");
}

// unique_ptr skips this for a null handle.
void Plugin::Unload::operator()(void* handle) const { dlclose(handle); }

std::filesystem::path Plugin::besideProgram() {
  // For /opt/tamo/bin/tamo this gives /opt/tamo/lib/libtorvak_2017.so, whatever the current
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / "libtorvak_2017.so";
}

std::list<int> Plugin::getTypes() const {
  std::list<int> types;
  find<iface::GetTypesFunc>(iface::kGetTypesExport)(&types);
  return types;
}

std::unique_ptr<iface::IQueltoDataProcessingService> Plugin::createDataProcessing(const HostContext& context) const {
  return create<iface::IQueltoDataProcessingService>(iface::DataProcessing, context);
}

std::unique_ptr<iface::IProcessingInfoService> Plugin::createProcessingInfo(const HostContext& context) const {
  return create<iface::IProcessingInfoService>(iface::ProcessingInformation, context);
}

std::unique_ptr<iface::ISchemaResolverService> Plugin::createSchemaResolver(const HostContext& context) const {
  return create<iface::ISchemaResolverService>(iface::SchemaResolver, context);
}

std::unique_ptr<iface::ISelectListService> Plugin::createSelectList(const HostContext& context) const {
  return create<iface::ISelectListService>(iface::SelectList, context);
}

template <class Function>
Function Plugin::find(const std::string& exportName) const {
  void* symbol = dlsym(handle_.get(), exportName.c_str());
  if (symbol == nullptr) throw HostError("the plugin does not export " + toUtf8(exportName));
  // Nothing checks the type here: Function must match the exported function's real signature.
  return reinterpret_cast<Function>(symbol);
}

template <class Service>
std::unique_ptr<Service> Plugin::create(iface::PluginServiceType type, const HostContext& context) const {
  const auto registered = registry_.getServices().find(type);
  std::unique_ptr<Service> service;
  if (registered != registry_.getServices().end()) {
    const auto factory = find<iface::ServiceFactory<Service>>(registered->second.exportName);
    // The factory receives a heap copy of its own, so the caller's context may go before the
    // service does.
    service.reset(factory(new HostContext(context)));
  }
  // Covers both a type that is not registered and a factory that returned null.
  if (!service) throw HostError("the plugin offers no service of type " + std::to_string(type));
  return service;
}

}  // namespace tamo::host
