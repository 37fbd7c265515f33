#include "rules/meta/daten/DataGroupNode.h"

#include <utility>

#include "rules/formats/IFormatDefinition.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

const std::string* ersteZeile(const DataGroupNode& gruppe, const std::string& pfad) {
  const auto feld = gruppe.felder.find(pfad);
  return feld == gruppe.felder.end() ? nullptr : &feld->second.zeilen.begin()->second;
}

}  // namespace

DataGroupNodeComparator::DataGroupNodeComparator(const std::string& gruppe, const Sortierung& sortierung,
                                                 const IMetaDataValidierung& validierung) {
  for (const auto& [feld, richtung] : sortierung) {
    std::string pfad = gruppe;
    pfad.append("/").append(feld);
    const IFormatDefinition* format = validierung.findeNachName(validierung.getUniqueName(pfad));
    kriterien_.push_back({std::move(pfad), richtung, nichtNull(format, "format")});
  }
}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
  for (const Kriterium& kriterium : kriterien_) {
    if (const int ordnung = kriterium.vergleiche(a, b); ordnung != 0) return ordnung < 0;
  }
  return a.index < b.index;
}

int DataGroupNodeComparator::Kriterium::vergleiche(const DataGroupNode& a, const DataGroupNode& b) const {
  const std::string* wertA = ersteZeile(a, pfad);
  const std::string* wertB = ersteZeile(b, pfad);
  if (!wertA) return wertB ? 1 : 0;
  if (!wertB) return -1;
  if (richtung != SortOrder::Aufsteigend) std::swap(wertA, wertB);
  return format->vergleicheWerte(*wertA, *wertB);
}

}  // namespace queltorules_30_0
