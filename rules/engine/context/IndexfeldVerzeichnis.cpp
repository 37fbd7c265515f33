/*
 * Gathers index field values and the container instances in which values occur, both keyed by a
 * path and the indices above the container. The values serve to find an instance by its key, the
 * occurrences to see which containers were used without one.
 */
#include "rules/engine/context/IndexfeldVerzeichnis.h"

#include "rules/meta/IMetaFeld.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {

void IndexfeldVerzeichnis::merkeIndexfeldwert(const std::string& feldPfad, std::span<const int> indizes,
                                              const std::string& wert) {
  if (indizes.size() < 2) return;
  // The last index belongs to the field and the one before it to its container. For "/A/B/F" with
  // {2, 3, 1}, container "/A/B" below {2} maps the value to instance 3; a repeated value keeps the
  // latest instance.
  const auto instanz = indizes.end() - 2;
  indexfeldWerte_[{pfadOhneLetztenTeil(feldPfad), std::vector(indizes.begin(), instanz)}][wert] = *instanz;
}

void IndexfeldVerzeichnis::merkeVorkommen(const std::string& pfad, std::span<const int> indizes) {
  if (!hatIndexFelder_) return;
  for (const auto& indexfeld : indexfeldPfade(meta_.istContainer(pfad) ? pfad : pfadOhneLetztenTeil(pfad))) {
    // "/A/B/F" has three slashes, which gives level 1: indizes[1] is the instance of B and
    // indizes[0] the prefix.
    const std::size_t ebene = zaehleZeichen(indexfeld, '/') - 2;
    if (ebene >= indizes.size()) continue;
    vorkommen_[{indexfeld, std::vector(indizes.begin(), indizes.begin() + ebene)}].insert(indizes[ebene]);
  }
}

IndexfeldVerzeichnis::Vorkommen IndexfeldVerzeichnis::entnimmVorkommen() {
  indexfeldPfade_.clear();
  return std::exchange(vorkommen_, {});
}

int IndexfeldVerzeichnis::sucheInstanz(const Ort& container, const std::string& wert) const {
  const auto werte = indexfeldWerte_.find(container);
  if (werte == indexfeldWerte_.end()) return SchluesselNichtGefunden;
  const auto instanz = werte->second.find(wert);
  return instanz == werte->second.end() ? SchluesselNichtGefunden : instanz->second;
}

const std::set<std::string>& IndexfeldVerzeichnis::indexfeldPfade(const std::string& container) {
  const auto [eintrag, neu] = indexfeldPfade_.try_emplace(container);
  // Only a new cache entry walks up the parents; a known one starts with an empty path and skips
  // the loop.
  for (std::string pfad = neu ? container : ""; !pfad.empty(); pfad = pfadOhneLetztenTeil(pfad)) {
    for (const IMetaFeld* feld : meta_.getIndexFelder(pfad)) {
      eintrag->second.insert(metaWert<std::string>(*feld, IMetaFeld::KEY_PfadName));
    }
  }
  return eintrag->second;
}

}  // namespace queltorules_30_0
