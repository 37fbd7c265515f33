#pragma once

#include <vector>

#include "rules/engine/ITeilValidierungChecker.h"

// The checkers of a partial run. Each runs the rules of its kind that report on a field, and none for an unknown
// number.
namespace tamo_ustva_2017 {

class R_tamo_ustva_2017;

class TVCheck : public queltorules_30_0::ITeilValidierungChecker {
 public:
  /// Not owned. A checker without rules throws std::invalid_argument when it would have to run one.
  void setValidator(R_tamo_ustva_2017* regeln) { regeln_ = regeln; }

 protected:
  void pruefeFeld(queltorules_30_0::RuntimeController& ctl, int feld, const std::vector<int>& indizes, bool hinweise);

 private:
  R_tamo_ustva_2017* regeln_ = nullptr;
};

class TVCheckFehler_tamo_ustva_2017 final : public TVCheck {
 public:
  void check(queltorules_30_0::RuntimeController& ctl, int feld, const std::vector<int>& indizes) override {
    pruefeFeld(ctl, feld, indizes, /*hinweise=*/false);
  }
};

class TVCheckHinweis_tamo_ustva_2017 final : public TVCheck {
 public:
  void check(queltorules_30_0::RuntimeController& ctl, int feld, const std::vector<int>& indizes) override {
    pruefeFeld(ctl, feld, indizes, /*hinweise=*/true);
  }
};

class TVCheckAlle_tamo_ustva_2017 final : public TVCheck {
 public:
  void check(queltorules_30_0::RuntimeController& ctl, int feld, const std::vector<int>& indizes) override {
    pruefeFeld(ctl, feld, indizes, /*hinweise=*/false);
    pruefeFeld(ctl, feld, indizes, /*hinweise=*/true);
  }
};

/// Sees all requested fields before any other checker does. No rule of this form needs that.
class TVCheckPreliminary_tamo_ustva_2017 final : public TVCheck {
 public:
  void check(queltorules_30_0::RuntimeController& /*ctl*/, int /*feld*/, const std::vector<int>& /*indizes*/) override {
  }
};

}  // namespace tamo_ustva_2017
