#pragma once

#include <string>

#include "host/api/Export.h"
#include "host/api/IDateipfad.h"
#include "host/api/IEinstellungen.h"
#include "host/api/IFileSystemObject.h"
#include "host/api/IHostContext.h"
#include "host/api/IPluginLogger.h"
#include "host/api/IProgressCallback.h"

namespace tamo::plugin2::iface {

/// The host's factories, each with the type to which the answer of getFactoryFuncById is cast back.
enum HostFactoryId : unsigned {
  Einstellungen = 1,     // HostObjectFactory<IEinstellungen>
  Dateipfad = 2,         // HostObjectFactory<IDateipfad>
  FileSystemObject = 3,  // HostObjectFactory<IFileSystemObject>
  ProgressCallback = 4,  // HostObjectFactory<IProgressCallback>
  Logger = 5,            // LoggerFactory
};

/// Borrows the context. The caller owns the object, which is null when it is not available.
template <typename Interface>
using HostObjectFactory = Interface* (*)(IHostContext* context);

/// The host keeps the logger, which is null when it is not available.
using LoggerFactory = IPluginLogger* (*)(const std::string& category);

using FactoryFunc = void (*)();

/// Defined by the host library; null when the host has no such factory.
TAMO_EXPORT FactoryFunc getFactoryFuncById(unsigned id);

}  // namespace tamo::plugin2::iface
