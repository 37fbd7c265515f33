#pragma once

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IDefinitionsdatenService.h"
#include "host/api/IHostContext.h"

namespace tamo::oxa2 {

/// What the host lends to the steps for one request. Every pointer may be null.
class ProcessingContext {
 public:
  ProcessingContext(iface::IHostContext* hostContext, iface::IDefinitionsdatenService* definitionsdaten, void* zusatz)
      : hostContext_(hostContext), definitionsdaten_(definitionsdaten), zusatz_(zusatz) {}

  iface::IHostContext* getHostContext() const { return hostContext_; }
  iface::IDefinitionsdatenService* getDefinitionsdaten() const { return definitionsdaten_; }

 private:
  iface::IHostContext* hostContext_;
  iface::IDefinitionsdatenService* definitionsdaten_;
  [[maybe_unused]] void* zusatz_;
};

}  // namespace tamo::oxa2
