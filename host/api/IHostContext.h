#pragma once

namespace tamo::plugin2::iface {

/// The host's own state, opaque to the plugin. The service that is created with a context owns and deletes it.
class IHostContext {
 public:
  virtual ~IHostContext() = default;
};

}  // namespace tamo::plugin2::iface
