#include "comp/tamooxa2/host/HostObjects.h"

#include "comp/tamooxa2/logging/Log.h"

namespace tamo::oxa2 {

std::unique_ptr<iface::IEinstellungen> requireEinstellungen(iface::IHostContext* context) {
  const auto factory = getHostFactory<iface::IEinstellungen>();
  if (!factory) logError("Factory fuer TaMo-Einstellungen koennen nicht instanziiert werden");
  std::unique_ptr<iface::IEinstellungen> einstellungen(factory ? factory(context) : nullptr);
  if (!einstellungen) logError("Kann Objekt fuer TaMo-Einstellungen nicht instanziieren");
  return einstellungen;
}

int getIntSetting(const iface::IEinstellungen* einstellungen, const char* key, int standard) {
  int wert = standard;
  return einstellungen && einstellungen->getInt(key, wert) == 0 ? wert : standard;
}

}  // namespace tamo::oxa2
