#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <vector>

#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// Knows every leading part of the combinations (sub-area first, then the indices) that hold a value, so that the walk
/// over a large range can leave out what is empty anyway.
class IndexFilter {
 public:
  /// The filter parameter that compares every position.
  static constexpr int kExakt = -1;

  void eintragen(const IIdentifier& feld) { eintragen(feld.getUntersachbereich(), feld.getIndizes()); }
  void eintragen(int untersachbereich, std::span<const int> indizes);

  /// Whether a value lies under the prefix. A parameter of 0 or more names an index level at which any instance will
  /// do, unless the prefix ends there. Enter all values before asking with such a parameter.
  bool akzeptiert(std::vector<int> praefix, int parameter);

 private:
  void maskiere(std::size_t position);

  /// Position k holds the prefixes of length k + 1.
  std::vector<std::set<std::vector<int>>> ebenen_;
  std::set<std::size_t> maskiertePositionen_;
};

}  // namespace queltorules_30_0
