#include "rules/values/IndexGrenzen.h"

#include <algorithm>

namespace queltorules_30_0 {

void IndexGrenzen::eintragen(int untersachbereich, std::span<const int> indizes) {
  hoechsterUntersachbereich_ = std::max(hoechsterUntersachbereich_, untersachbereich);
  if (indizes.empty()) return;
  maxZeile_ = std::max(maxZeile_, indizes.back());
  const std::size_t ebenen = indizes.size() - 1;
  if (maxIndexJeEbene_.size() < ebenen) maxIndexJeEbene_.resize(ebenen, 1);
  for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
    maxIndexJeEbene_[ebene] = std::max(maxIndexJeEbene_[ebene], indizes[ebene]);
  }
}

int IndexGrenzen::getMaxIndexAufEbene(std::size_t ebene) const {
  return ebene < maxIndexJeEbene_.size() ? maxIndexJeEbene_[ebene] : 1;
}

int IndexGrenzen::getMaxIndexAnPosition(std::size_t position) const {
  return position == 0 ? hoechsterUntersachbereich_ : getMaxIndexAufEbene(position - 1);
}

void IndexGrenzen::begrenze(IndexBereich& bereich, std::size_t zeilenPosition, const IndexMaske& maske) const {
  for (std::size_t d = 0; d < bereich.getAnzahlDimensionen(); ++d) {
    if (d == zeilenPosition) {
      if (maske.empty() || maske.back()) bereich.senkeBis(d, maxZeile_);
    } else if (d + 1 >= maske.size() || maske[d]) {
      bereich.senkeBis(d, getMaxIndexAnPosition(d));
    }
  }
}

}  // namespace queltorules_30_0
