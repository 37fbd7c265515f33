#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"

namespace queltorules_30_0 {

/// Finds the instance of a container by the value of its index field.
class IndexfeldVerzeichnis {
 public:
  /// A path, and the indices of the levels above the container concerned.
  using Ort = std::pair<std::string, std::vector<int>>;
  /// By the path of an index field: the instances of its container that hold any value.
  using Vorkommen = std::map<Ort, std::set<int>>;

  explicit IndexfeldVerzeichnis(const IMetaDataValidierung& meta)
      : meta_(meta), hatIndexFelder_(meta.hatIndexFelder()) {}

  void merkeIndexfeldwert(const std::string& feldPfad, std::span<const int> indizes, const std::string& wert);
  /// Is shown every value.
  void merkeVorkommen(const std::string& pfad, std::span<const int> indizes);
  /// Hands over what merkeVorkommen has gathered, and forgets it.
  Vorkommen entnimmVorkommen();

  /// SchluesselNichtGefunden when no instance has that value.
  int sucheInstanz(const Ort& container, const std::string& wert) const;
  bool hatKeineIndexfeldwerte(const Ort& container) const { return !indexfeldWerte_.contains(container); }

 private:
  /// The index fields of the container and of all those above it.
  const std::set<std::string>& indexfeldPfade(const std::string& container);

  const IMetaDataValidierung& meta_;
  bool hatIndexFelder_;
  std::map<Ort, std::map<std::string, int>> indexfeldWerte_;
  Vorkommen vorkommen_;
  std::map<std::string, std::set<std::string>> indexfeldPfade_;
};

}  // namespace queltorules_30_0
