#pragma once

#include <set>
#include <string>

#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

class MetaDatenartVZApp;

/// Where in a filing a set of identifiers lies.
class ContainerAuswahl {
 public:
  /// std::out_of_range for an identifier without indices.
  ContainerAuswahl(const std::set<IdentifierImpl>& felder, const MetaDatenartVZApp& meta);

  /// The names of the top-level containers; the empty name stands for identifiers that name no field.
  std::set<std::string> getContainerNamen() const { return containerNamen_; }
  bool istEinzigerContainer() const { return containerNamen_.size() == 1; }
  /// The first index that all share, else 0.
  int getErsterIndex() const { return ersterIndex_; }
  /// That of the last identifier that has one.
  int getUntersachbereich() const { return untersachbereich_; }

 private:
  std::set<std::string> containerNamen_;
  int ersterIndex_ = BeliebigerIndex;
  int untersachbereich_ = KeinUntersachbereich;
};

/// The same summary, as the questions about mandatory fields call it.
using IdentifierKontext = ContainerAuswahl;

}  // namespace queltorules_30_0
