/*
 * Stores field values by identifier and lets an iterator walk them in that order.
 */
#include "rules/values/DatenImpl.h"

#include <stdexcept>

#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {

std::string DatenImpl::getWert(const IIdentifier& feld) const {
  const auto fund = werte_.find(feld);
  // An unset field and one set to the empty text look the same to the caller.
  return fund == werte_.end() ? std::string() : fund->second;
}

std::string DatenImpl::getXPath(const IIdentifier& feld) const { return pfadText(split(feld.getName(), '/'), feld); }

// The iterator points into werte_ without copying it, so this object must outlive it. Values set
// meanwhile do not invalidate it.
IDatenIterator* DatenImpl::getIterator() const { return new DatenIteratorImpl(werte_); }

void DatenImpl::setWert(const IIdentifier& feld, const std::string& wert) {
  werte_.try_emplace(IdentifierImpl(feld), wert);
}

void DatenIteratorImpl::weiterschalten() {
  if (istGueltig()) ++position_;
}

const DatenImpl::Werte::value_type& DatenIteratorImpl::aktuell() const {
  if (!istGueltig()) throw std::out_of_range("Der Iterator steht auf keinem Wert.");
  return *position_;
}

}  // namespace queltorules_30_0
