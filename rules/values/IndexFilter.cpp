#include "rules/values/IndexFilter.h"

#include <utility>

namespace queltorules_30_0 {

void IndexFilter::eintragen(int untersachbereich, std::span<const int> indizes) {
  if (ebenen_.size() <= indizes.size()) ebenen_.resize(indizes.size() + 1);
  std::vector<int> praefix{untersachbereich};
  ebenen_.front().insert(praefix);
  for (const int index : indizes) {
    praefix.push_back(index);
    ebenen_[praefix.size() - 1].insert(praefix);
  }
}

bool IndexFilter::akzeptiert(std::vector<int> praefix, int parameter) {
  if (parameter >= 0) {
    const std::size_t position = static_cast<std::size_t>(parameter) + 1;
    if (praefix.size() > position + 1) praefix[position] = IndexAusSchluessel;
    if (maskiertePositionen_.insert(position).second) maskiere(position);
  }
  return !praefix.empty() && praefix.size() <= ebenen_.size() && ebenen_[praefix.size() - 1].contains(praefix);
}

void IndexFilter::maskiere(std::size_t position) {
  for (std::size_t ebene = position; ebene < ebenen_.size(); ++ebene) {
    std::set<std::vector<int>> maskiert;
    for (std::vector<int> praefix : ebenen_[ebene]) {
      praefix[position] = IndexAusSchluessel;
      maskiert.insert(std::move(praefix));
    }
    ebenen_[ebene].merge(maskiert);
  }
}

}  // namespace queltorules_30_0
