#pragma once

#include <string_view>

#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

/// What sets one predefined field type apart from the others.
struct Feldtyp {
  enum Art { Eigenstaendig, MitDefinitionsdaten, Steuernummer /* needs definition data and has a shown form */ };

  std::string_view name;
  const IFeldtypVordefiniert& (*verifier)();
  std::string_view fehlerSchluessel;
  Art art = Eigenstaendig;
};

/// Null for an unknown name.
const Feldtyp* findeFeldtyp(std::string_view name);

/// Throws a std::runtime_error for null.
const IFeldtypVordefiniert& getVerifier(const Feldtyp* typ);

}  // namespace queltorules_30_0
