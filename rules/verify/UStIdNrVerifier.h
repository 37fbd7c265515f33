#pragma once

#include <string>

#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

/// The VAT identification number of an EU member state, with its prefix.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A German VAT identification number without "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace queltorules_30_0
