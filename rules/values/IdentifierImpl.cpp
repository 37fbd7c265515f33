#include "rules/values/IdentifierImpl.h"

#include <algorithm>
#include <stdexcept>

namespace queltorules_30_0 {

IdentifierImpl::IdentifierImpl(std::string name, std::vector<int> indizes, int untersachbereich)
    : indizes_(std::move(indizes)), name_(std::move(name)), untersachbereich_(untersachbereich) {}

IdentifierImpl::IdentifierImpl(std::string name, std::vector<int> indizes, int untersachbereich, std::string zusatztext,
                               Verweis verweis)
    : indizes_(std::move(indizes)),
      name_(std::move(name)),
      untersachbereich_(untersachbereich),
      verweis_(std::move(verweis)),
      zusatztext_(std::move(zusatztext)) {}

IdentifierImpl::IdentifierImpl(std::string name, const std::vector<int>& usbUndIndizes, std::string zusatztext,
                               Verweis verweis)
    : IdentifierImpl(std::move(name), {}, KeinUntersachbereich, std::move(zusatztext), std::move(verweis)) {
  if (usbUndIndizes.empty()) throw std::invalid_argument("Die Indexkombination für '" + name_ + "' ist leer.");
  untersachbereich_ = usbUndIndizes.front();
  indizes_.assign(usbUndIndizes.begin() + 1, usbUndIndizes.end());
}

IdentifierImpl::IdentifierImpl(std::string name, int ersterIndex, int zweiterIndex, int untersachbereich)
    : IdentifierImpl(std::move(name), {ersterIndex, zweiterIndex}, untersachbereich) {}

IdentifierImpl::IdentifierImpl(const IIdentifier& other)
    : IdentifierImpl(other.getName(), other.getIndizes(), other.getUntersachbereich()) {}

bool IdentifierImpl::passt(const IIdentifier& kandidat) const {
  const auto trifft = [](int muster, int index) { return muster == BeliebigerIndex || muster == index; };
  return name_ == kandidat.getName() && trifft(untersachbereich_, kandidat.getUntersachbereich()) &&
         std::ranges::equal(indizes_, kandidat.getIndizes(), trifft);
}

}  // namespace queltorules_30_0
