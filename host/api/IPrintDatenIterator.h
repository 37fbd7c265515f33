#pragma once

#include <string>

#include "host/api/IPrintIdentifier.h"

namespace tamo::plugin2::iface {

/// Visits the values of a payload block: while istGueltig, read, then weiterschalten. The block must outlive it
/// unchanged.
class IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;

  virtual bool istGueltig() const = 0;
  virtual void weiterschalten() = 0;
  /// Owned by the block, and valid as long as that is not changed.
  virtual const IPrintIdentifier& getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

}  // namespace tamo::plugin2::iface
