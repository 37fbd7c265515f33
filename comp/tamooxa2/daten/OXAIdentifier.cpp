/*
 * Builds and checks identifiers, and derives names and paths from them. Both constructors enforce
 * the minimum of two indices, on which toString relies. The free functions take any identifier of
 * the interface and don't check it.
 */
#include "comp/tamooxa2/daten/OXAIdentifier.h"

#include <stdexcept>
#include <utility>

namespace tamo::oxa2 {

OXAIdentifier::OXAIdentifier(std::string name, std::vector<int> indizes)
    : name_(std::move(name)), indizes_(std::move(indizes)) {
  // Checks the member, since the parameter has been moved from.
  pruefeIndizes(indizes_);
}

OXAIdentifier::OXAIdentifier(const rules::IIdentifier& other)
    : name_(other.getName()),
      indizes_(other.getIndizes()),
      untersachbereich_(other.getUntersachbereich()),
      kontext_(other.getKontext()) {
  pruefeIndizes(indizes_);
}

bool OXAIdentifier::equals(const rules::IIdentifier& other) const {
  // Uses the same comparison as less, so the two cannot disagree about which identifiers are
  // equal.
  return std::is_eq(OXAIdentifierOrdnung::vergleiche(*this, other));
}

bool OXAIdentifier::less(const rules::IIdentifier& other) const { return OXAIdentifierOrdnung()(*this, other); }

std::string OXAIdentifier::toString() const {
  // Middle indices are left out: 1, 5, 2 and 1, 2 both give "Kz81/1.2", so the text is no unique
  // key.
  std::string text =
      getFeldname(*this) + '/' + std::to_string(indizes_.front()) + '.' + std::to_string(indizes_.back());
  if (untersachbereich_ != rules::KeinUntersachbereich) text += '@' + std::to_string(untersachbereich_);
  return text;
}

void OXAIdentifier::pruefeIndizes(const std::vector<int>& indizes) {
  if (indizes.size() < 2) throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
}

std::string getFeldname(const rules::IIdentifier& id) {
  const std::string& name = id.getName();
  const std::size_t trenner = name.rfind('/');
  return trenner == std::string::npos ? name : name.substr(trenner + 1);
}

std::string getWurzelName(const rules::IIdentifier& id) {
  const std::string& name = id.getName();
  // The search starts at 1 to skip the leading slash: "/A/B" gives "A", while "/A" gives an empty
  // text.
  const std::size_t ende = name.find('/', 1);
  return ende == std::string::npos ? std::string() : name.substr(1, ende - 1);
}

std::string bildeXPath(const rules::IIdentifier& id) {
  const std::string_view name = id.getName();
  const std::vector<int>& indizes = id.getIndizes();
  std::string pfad;
  std::size_t schritt = 0;
  // Each pass takes one step with its leading slash. After the last slash, ende is npos and substr
  // stops at the end of the name. A name without a slash gives an empty path.
  for (std::size_t anfang = name.find('/'); anfang != std::string_view::npos; ++schritt) {
    const std::size_t ende = name.find('/', anfang + 1);
    pfad += name.substr(anfang, ende - anfang);
    pfad += '[';
    if (ende == std::string_view::npos && !indizes.empty()) {
      pfad += std::to_string(indizes.back());
    } else {
      // The bound keeps the last index for the last step: with 4 and 7, step 0 gets 4, but step 1
      // fails 2 < 2 and gets "*". Surplus indices are dropped, so /A/B with 4, 5 and 7 gives
      // "/A[4]/B[7]".
      pfad += schritt + 1 < indizes.size() ? std::to_string(indizes[schritt]) : "*";
    }
    pfad += ']';
    anfang = ende;
  }
  return pfad;
}

}  // namespace tamo::oxa2
