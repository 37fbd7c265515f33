#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"

// The tree in which the sorter holds the values of one sub-area.
namespace queltorules_30_0 {

struct DataGroupNode;

/// The instances of groups, by the group's path.
using DataGroups = std::map<std::string, std::vector<DataGroupNode>>;

/// The values of one field within one group instance.
struct DataFieldNode {
  /// By line number; never empty.
  std::map<int, std::string> zeilen;
};

/// One instance of a group.
struct DataGroupNode {
  bool operator==(const DataGroupNode& other) const { return name == other.name && index == other.index; }

  std::string name;
  std::int32_t index = 1;
  /// What is stored under the group's own identifier; mostly nothing.
  std::string wert = {};
  /// By path.
  std::map<std::string, DataFieldNode> felder = {};
  DataGroups gruppen = {};
};

/// Orders the instances of one group by the first lines of its sort fields, then by index. In either direction an
/// instance that lacks a field comes after those that have it.
class DataGroupNodeComparator {
 public:
  /// Throws std::invalid_argument for a sort field that the data kind does not have.
  DataGroupNodeComparator(const std::string& gruppe, const Sortierung& sortierung,
                          const IMetaDataValidierung& validierung);

  bool operator()(const DataGroupNode& a, const DataGroupNode& b) const;

 private:
  struct Kriterium {
    int vergleiche(const DataGroupNode& a, const DataGroupNode& b) const;

    std::string pfad;
    SortOrder richtung;
    const IFormatDefinition* format;
  };

  std::vector<Kriterium> kriterien_;
};

}  // namespace queltorules_30_0
