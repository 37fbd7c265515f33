#pragma once

#include <set>

#include "comp/tamooxa2/daten/OXAIdentifier.h"

namespace tamo::oxa2 {

/// Holds each identifier once. The blocks of an envelope name much the same fields, and share one pool rather than
/// keep a copy of the long path with every value.
class IdentifierPool {
 public:
  /// The pool's copy, valid as long as the pool.
  const OXAIdentifier* intern(const rules::IIdentifier& id) {
    const IdentifierSicht gesucht(id);
    const auto stelle = identifiers_.lower_bound(gesucht);
    if (stelle != identifiers_.end() && !identifiers_.key_comp()(gesucht, *stelle)) return &*stelle;
    return &*identifiers_.emplace_hint(stelle, id);
  }

 private:
  std::set<OXAIdentifier, OXAIdentifierOrdnung> identifiers_;
};

}  // namespace tamo::oxa2
