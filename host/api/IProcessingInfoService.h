#pragma once

#include <string>

#include "host/api/IHostContext.h"

namespace tamo::plugin2::iface {

/// What a host may do with this data kind, as named properties.
class IProcessingInfoService {
 public:
  virtual ~IProcessingInfoService() = default;

  /// False, and the value untouched, for an unknown key.
  virtual bool getProperty(const std::string& key, std::string& value) const = 0;
  /// The first value of a key stays.
  virtual void setProperty(const std::string& key, const std::string& value) = 0;

  /// The context that the service was created with, and owns.
  virtual IHostContext* getContext() = 0;
  virtual const IHostContext* getContext() const = 0;
};

}  // namespace tamo::plugin2::iface
