#pragma once

#include <vector>

namespace queltorules_30_0 {

class RuntimeController;

/// Picks the rules of one field in a partial run.
class ITeilValidierungChecker {
 public:
  virtual ~ITeilValidierungChecker() = default;

  /// The field is named by its number, IMetaDataValidierung::getValidierung.
  virtual void check(RuntimeController& controller, int feldNummer, const std::vector<int>& indizes) = 0;
};

}  // namespace queltorules_30_0
