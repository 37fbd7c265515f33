#pragma once

#include <string>

#include "comp/tamooxa2/print/Basic_Bedingung.h"

namespace tamo::print2 {

/// Holds when the paper is not meant for the tax office: a client prints a draft, or a filing that is signed already.
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
 public:
  bool evaluate(FormatState* state, const std::string& parameter) override;
};

}  // namespace tamo::print2
