#pragma once

#include <memory>
#include <type_traits>

#include "comp/tamooxa2/Namespaces.h"
#include "comp/tamooxa2/logging/Log.h"
#include "host/api/HostFactory.h"

namespace tamo::oxa2 {

/// The host's factory of IEinstellungen, IDateipfad, IFileSystemObject or IProgressCallback; null when it has none.
template <typename Interface>
iface::HostObjectFactory<Interface> getHostFactory() {
  constexpr iface::HostFactoryId id = [] {
    if constexpr (std::is_same_v<Interface, iface::IEinstellungen>) return iface::HostFactoryId::Einstellungen;
    if constexpr (std::is_same_v<Interface, iface::IDateipfad>) return iface::HostFactoryId::Dateipfad;
    if constexpr (std::is_same_v<Interface, iface::IFileSystemObject>) return iface::HostFactoryId::FileSystemObject;
    if constexpr (std::is_same_v<Interface, iface::IProgressCallback>) return iface::HostFactoryId::ProgressCallback;
  }();
  return reinterpret_cast<iface::HostObjectFactory<Interface>>(iface::getFactoryFuncById(id));
}

/// A new object of the host; null when the factory is missing or yields none.
template <typename Interface>
std::unique_ptr<Interface> createHostObject(iface::IHostContext* context) {
  const auto factory = getHostFactory<Interface>();
  return std::unique_ptr<Interface>(factory ? factory(context) : nullptr);
}

/// As createHostObject, for a caller that needs the object: null is logged as an error, with the text for its cause.
template <typename Interface>
std::unique_ptr<Interface> requireHostObject(iface::IHostContext* context, const char* ohneFactory,
                                             const char* ohneObjekt) {
  const auto factory = getHostFactory<Interface>();
  std::unique_ptr<Interface> objekt(factory ? factory(context) : nullptr);
  if (!objekt) logError(factory ? ohneObjekt : ohneFactory);
  return objekt;
}

/// The settings for a caller that needs them: when the answer is null, the reason has been logged as an error.
std::unique_ptr<iface::IEinstellungen> requireEinstellungen(iface::IHostContext* context);

/// A number from the settings, which may be null; the default when it cannot be read.
int getIntSetting(const iface::IEinstellungen* einstellungen, const char* key, int standard);

}  // namespace tamo::oxa2
