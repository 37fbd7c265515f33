#include "host/api/HostFactory.h"

#include "host/api/IProgressCallback.h"
#include "host/services/Dateipfad.h"
#include "host/services/Einstellungen.h"
#include "host/services/FileSystemObject.h"
#include "host/services/HostContext.h"
#include "host/services/Logger.h"

namespace tamo::host {
namespace {

class ProgressCallback : public iface::IProgressCallback {
 public:
  explicit ProgressCallback(const HostContext::Progress& progress) : progress_(progress) {}

  void reportProgress(int phase, unsigned current, unsigned total) override { progress_(phase, current, total); }

 private:
  const HostContext::Progress& progress_;
};

iface::IEinstellungen* createEinstellungen(iface::IHostContext* context) {
  const auto* own = dynamic_cast<const HostContext*>(context);
  return own != nullptr ? new Einstellungen(own->settings) : nullptr;
}

iface::IDateipfad* createDateipfad(iface::IHostContext* /*context*/) { return new Dateipfad; }

iface::IFileSystemObject* createFileSystemObject(iface::IHostContext* /*context*/) { return new FileSystemObject; }

iface::IProgressCallback* createProgressCallback(iface::IHostContext* context) {
  const auto* own = dynamic_cast<const HostContext*>(context);
  return own != nullptr && own->progress ? new ProgressCallback(own->progress) : nullptr;
}

iface::IPluginLogger* findLogger(const std::string& /*category*/) { return &getLogger(); }

}  // namespace
}  // namespace tamo::host

namespace tamo::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
  switch (id) {
    case HostFactoryId::Einstellungen:
      return reinterpret_cast<FactoryFunc>(host::createEinstellungen);
    case HostFactoryId::Dateipfad:
      return reinterpret_cast<FactoryFunc>(host::createDateipfad);
    case HostFactoryId::FileSystemObject:
      return reinterpret_cast<FactoryFunc>(host::createFileSystemObject);
    case HostFactoryId::ProgressCallback:
      return reinterpret_cast<FactoryFunc>(host::createProgressCallback);
    case HostFactoryId::Logger:
      return reinterpret_cast<FactoryFunc>(host::findLogger);
    default:
      return nullptr;
  }
}

}  // namespace tamo::plugin2::iface
