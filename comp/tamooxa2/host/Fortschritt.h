#pragma once

#include <memory>

#include "comp/tamooxa2/host/HostObjects.h"

namespace tamo::oxa2 {

/// Reports the progress of one phase, if the host takes such reports.
class Fortschritt {
 public:
  Fortschritt(iface::IHostContext* context, iface::ProgressPhase phase, unsigned gesamt)
      : callback_(createHostObject<iface::IProgressCallback>(context)), phase_(phase), gesamt_(gesamt) {}

  void melde(unsigned erledigt) const {
    if (callback_) callback_->reportProgress(phase_, erledigt, gesamt_);
  }
  void meldeEnde() const { melde(gesamt_); }

 private:
  std::unique_ptr<iface::IProgressCallback> callback_;
  iface::ProgressPhase phase_;
  unsigned gesamt_;
};

}  // namespace tamo::oxa2
