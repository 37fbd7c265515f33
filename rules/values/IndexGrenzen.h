#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "rules/values/IndexBereich.h"

namespace queltorules_30_0 {

/// One bit for the sub-area, one for each index level and the last for the row. A cleared bit says that a partial run
/// knows only some instances there, so that its data do not bound the dimension. Empty in a full run.
using IndexMaske = std::vector<bool>;

/// The largest numbers that occur in the values of a run.
class IndexGrenzen {
 public:
  void eintragen(int untersachbereich, std::span<const int> indizes);

  /// This and getMaxZeile are 0 without values.
  int getHoechsterUntersachbereich() const { return hoechsterUntersachbereich_; }
  /// The largest last index.
  int getMaxZeile() const { return maxZeile_; }
  /// Last indices do not count here. At least 1.
  int getMaxIndexAufEbene(std::size_t ebene) const;
  /// By the position in a combination: 0 is the sub-area.
  int getMaxIndexAnPosition(std::size_t position) const;

  /// Lowers the upper bounds to these, where the mask allows. The row is the dimension at the given position.
  void begrenze(IndexBereich& bereich, std::size_t zeilenPosition, const IndexMaske& maske) const;

 private:
  int hoechsterUntersachbereich_ = 0;
  int maxZeile_ = 0;
  std::vector<int> maxIndexJeEbene_;
};

}  // namespace queltorules_30_0
