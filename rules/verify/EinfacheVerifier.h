#pragma once

#include <string>

#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

/// An address in ASCII whose domain ends in 2 to 13 letters.
class EMailVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "MM.JJ".
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "TT.MM.JJ"; every fourth year is a leap year, 00 included.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A person's tax identification number: eleven digits, of whose first ten exactly one is repeated.
class IdNrVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A country code that the host knows.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four digits of a tax office that the host knows.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// Eleven digits, the first not 0 and the last a check digit.
class VerfahrenskennungVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "EU", a numeric country code, five digits and a check digit.
class RegistrierungsnummerVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace queltorules_30_0
