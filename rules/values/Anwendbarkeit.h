#pragma once

#include <algorithm>
#include <set>

#include "rules/values/IdentifierImpl.h"
#include "rules/values/TextMap.h"

namespace queltorules_30_0 {

/// Identifier patterns by field name.
using AnwendbarkeitsMenge = TextMap<std::set<IdentifierImpl>>;

/// Whether a pattern of the set matches the identifier. Without a set (null) everything is applicable.
inline bool istAnwendbar(const AnwendbarkeitsMenge* menge, const IIdentifier& feld) {
  if (!menge) return true;
  const auto fund = menge->find(feld.getName());
  return fund != menge->end() &&
         std::ranges::any_of(fund->second, [&](const IdentifierImpl& muster) { return muster.passt(feld); });
}

}  // namespace queltorules_30_0
