#pragma once

#include <string>

#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

/// An account number of one of 35 European countries, written without blanks.
class IBANVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A bank identifier of 8 or 11 characters from those countries or the French overseas territories.
class BICVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace queltorules_30_0
