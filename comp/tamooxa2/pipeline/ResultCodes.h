#pragma once

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/ResultCode.h"

namespace tamo::oxa2 {

/// Whether processing goes on after that code. Findings do not stop it.
constexpr bool isOk(int code) {
  return code == iface::ResultCode::Ok || code == iface::ResultCode::HintsOnly ||
         code == iface::ResultCode::PlausibilityErrors;
}

/// The more severe of the two: Ok, HintsOnly, PlausibilityErrors, then any other code, of which the first stays.
constexpr int mergeResultCodes(int bisher, int neu) {
  if (!isOk(bisher) || neu == iface::ResultCode::Ok) return bisher;
  return bisher == iface::ResultCode::PlausibilityErrors && neu == iface::ResultCode::HintsOnly ? bisher : neu;
}

}  // namespace tamo::oxa2
