#pragma once

#include <memory>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IHostContext.h"

namespace tamo::oxa2 {

/// What the implementations of all four service interfaces share: they own the host's context.
template <typename Interface>
class BasePluginService : public Interface {
 public:
  /// Takes the context over, which may be null.
  explicit BasePluginService(iface::IHostContext* context) : context_(context) {}

  iface::IHostContext* getContext() override { return context_.get(); }
  const iface::IHostContext* getContext() const override { return context_.get(); }

 protected:
  /// For the host's factories, which also a const operation may call.
  iface::IHostContext* hostContext() const { return context_.get(); }

 private:
  std::unique_ptr<iface::IHostContext> context_;
};

}  // namespace tamo::oxa2
