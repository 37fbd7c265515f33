#include "rules/values/IdentifierImpl.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/IMetaDataValidierung.h"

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

bool IdentifierImpl::passt(const IIdentifier& kandidat, const IMetaDataValidierung& meta) const {
  if (name_ != kandidat.getName()) return false;
  const auto& maxIndices = meta.getMaxIndices(name_);
  std::vector<int> indizes = kandidat.getIndizes();
  for (std::size_t ebene = 0; ebene < std::min(indizes.size(), maxIndices.size()); ++ebene) {
    if (indizes[ebene] == BeliebigerIndex && maxIndices[ebene] == 1) indizes[ebene] = 1;
  }
  return passt(IdentifierImpl(name_, std::move(indizes), kandidat.getUntersachbereich()));
}

}  // namespace queltorules_30_0
