#pragma once

namespace tamo::plugin2::iface {

enum ProgressPhase : int {
  Einlesen = 10,
  Verarbeiten = 30,
};

class IProgressCallback {
 public:
  virtual ~IProgressCallback() = default;

  /// `current` of `total` payload blocks are done.
  virtual void reportProgress(int phase, unsigned current, unsigned total) = 0;
};

}  // namespace tamo::plugin2::iface
