#pragma once

#include <map>
#include <string>

#include "rules/values/IDaten.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// The runtime's own field store, ordered by identifier.
class DatenImpl : public IDaten {
 public:
  using Werte = std::map<IdentifierImpl, std::string, IdentifierOrdnung>;

  std::string getWert(const IIdentifier& feld) const override;
  /// Like "/[4]/A[1]/B[2]"; std::invalid_argument for an identifier without indices.
  std::string getXPath(const IIdentifier& feld) const override;
  IDatenIterator* getIterator() const override;
  /// The first value set for an identifier stays.
  void setWert(const IIdentifier& feld, const std::string& wert) override;

 private:
  Werte werte_;
};

/// Reading past the end throws std::out_of_range; moving past it does nothing.
class DatenIteratorImpl final : public IDatenIterator {
 public:
  explicit DatenIteratorImpl(const DatenImpl::Werte& werte) : position_(werte.begin()), ende_(werte.end()) {}

  bool istGueltig() const override { return position_ != ende_; }
  void weiterschalten() override;
  const IIdentifier& getIdentifier() const override { return aktuell().first; }
  std::string getWert() const override { return aktuell().second; }

 private:
  const DatenImpl::Werte::value_type& aktuell() const;

  DatenImpl::Werte::const_iterator position_;
  DatenImpl::Werte::const_iterator ende_;
};

}  // namespace queltorules_30_0
