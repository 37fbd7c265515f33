#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ruleset/ustva_2017/R_tamo_ustva_2017.h"

namespace tamo_ustva_2017 {

enum class Regelgruppe {
  Wurzelfehler,  // errors that are looked for even in an empty payload
  Fehler,        // errors, once per occurrence of the root container
  Hinweis,       // hints, likewise
};

/// When a rule runs.
struct Regeleintrag {
  /// Calls the rule and traces how long it took.
  void fuehreAus(R_tamo_ustva_2017& regeln, queltorules_30_0::RuntimeController& ctl,
                 const std::vector<int>& indizes) const;

  std::string_view name;
  R_tamo_ustva_2017::Regelfunktion R_tamo_ustva_2017::*funktion;
  Regelgruppe gruppe;
  /// The number of the field whose partial check includes the rule.
  int feld;
};

/// All rules, in the order in which they run and report.
std::span<const Regeleintrag> regeltabelle();

}  // namespace tamo_ustva_2017
