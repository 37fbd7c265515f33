#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/values/FeldSchluessel.h"

namespace queltorules_30_0 {

/// The checked values of a run, by unique name, sub-area and indices. Rules ask it hundreds of times for a few dozen
/// values, so it is a flat hash table that allocates nothing per value.
class WerteTabelle {
 public:
  struct Eintrag {
    const FeldInfo* feld;
    int untersachbereich;
    std::size_t hash;
    /// Where the indices lie in the table's own list.
    std::size_t indexAnfang;
    std::size_t indexAnzahl;
    std::string wert;
    std::string konvertierterWert;
  };

  /// Replaces the texts of an entry that exists. The field must outlive the table.
  void setze(const FeldInfo& feld, int untersachbereich, std::span<const int> indizes, std::string wert,
             std::string konvertierterWert);
  /// Null when there is none; valid until the next setze.
  const Eintrag* finde(FeldSchluessel schluessel) const;

  const std::vector<Eintrag>& getEintraege() const { return eintraege_; }
  std::span<const int> getIndizes(const Eintrag& eintrag) const {
    return std::span(indizes_).subspan(eintrag.indexAnfang, eintrag.indexAnzahl);
  }

 private:
  /// The slot of that entry, or the free one where it belongs.
  std::size_t suchePlatz(std::size_t hash, std::string_view name, int untersachbereich,
                         std::span<const int> indizes) const;
  void vergroessere();

  std::vector<Eintrag> eintraege_;
  std::vector<int> indizes_;
  /// Positions in eintraege_. The size is a power of two, and most slots are free.
  std::vector<std::uint32_t> plaetze_;
};

}  // namespace queltorules_30_0
