#pragma once

#include <string>

#include "host/api/IHostContext.h"

namespace tamo::plugin2::iface {

/// The suggested values of fields that also take others.
class ISelectListService {
 public:
  virtual ~ISelectListService() = default;

  /// Appends the document "TamoGetAuswahlListen" for one field, or for all when none is named, to the empty `xml`.
  /// Answers a ResultCode.
  virtual int getSelectList(const std::string& feldkennung, std::string& xml) const = 0;

  /// The context that the service was created with, and owns.
  virtual IHostContext* getContext() = 0;
  virtual const IHostContext* getContext() const = 0;
};

}  // namespace tamo::plugin2::iface
