#include "rules/engine/context/WerteTabelle.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace queltorules_30_0 {
namespace {

constexpr std::uint32_t kFrei = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kErsteKapazitaet = 32;
constexpr std::size_t kPlaetzeJeEintrag = 4;
constexpr std::size_t kUeblicheEbenen = 4;

}  // namespace

void WerteTabelle::setze(const FeldInfo& feld, int untersachbereich, std::span<const int> indizes, std::string wert,
                         std::string konvertierterWert) {
  if (eintraege_.size() * kPlaetzeJeEintrag >= plaetze_.size()) vergroessere();
  const std::size_t hash = hashIdentifier(feld.uniqueName, untersachbereich, indizes);
  std::uint32_t& platz = plaetze_[suchePlatz(hash, feld.uniqueName, untersachbereich, indizes)];
  if (platz != kFrei) {
    eintraege_[platz].wert = std::move(wert);
    eintraege_[platz].konvertierterWert = std::move(konvertierterWert);
    return;
  }
  const std::size_t anfang = indizes_.size();
  indizes_.insert(indizes_.end(), indizes.begin(), indizes.end());
  eintraege_.push_back(
      {&feld, untersachbereich, hash, anfang, indizes.size(), std::move(wert), std::move(konvertierterWert)});
  platz = static_cast<std::uint32_t>(eintraege_.size() - 1);
}

const WerteTabelle::Eintrag* WerteTabelle::finde(FeldSchluessel schluessel) const {
  if (plaetze_.empty()) return nullptr;
  const IdentifierImpl& feld = schluessel.feld;
  const std::uint32_t platz =
      plaetze_[suchePlatz(schluessel.hash, feld.getName(), feld.getUntersachbereich(), feld.getIndizes())];
  return platz == kFrei ? nullptr : &eintraege_[platz];
}

std::size_t WerteTabelle::suchePlatz(std::size_t hash, std::string_view name, int untersachbereich,
                                     std::span<const int> indizes) const {
  const std::size_t maske = plaetze_.size() - 1;
  for (std::size_t platz = hash & maske;; platz = (platz + 1) & maske) {
    if (plaetze_[platz] == kFrei) return platz;
    const Eintrag& eintrag = eintraege_[plaetze_[platz]];
    if (eintrag.hash == hash && eintrag.untersachbereich == untersachbereich && eintrag.feld->uniqueName == name &&
        std::ranges::equal(getIndizes(eintrag), indizes)) {
      return platz;
    }
  }
}

void WerteTabelle::vergroessere() {
  const std::size_t kapazitaet = std::max(kErsteKapazitaet, 2 * eintraege_.size());
  eintraege_.reserve(kapazitaet);
  indizes_.reserve(kapazitaet * kUeblicheEbenen);
  plaetze_.assign(kapazitaet * kPlaetzeJeEintrag, kFrei);
  for (std::uint32_t position = 0; position < eintraege_.size(); ++position) {
    const Eintrag& eintrag = eintraege_[position];
    plaetze_[suchePlatz(eintrag.hash, eintrag.feld->uniqueName, eintrag.untersachbereich, getIndizes(eintrag))] =
        position;
  }
}

}  // namespace queltorules_30_0
