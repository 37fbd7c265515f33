#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/transform/zuordnung/MetaZuordnung.h"

namespace queltorules_30_0 {

/// Owns the assignments of one run, by group number, until they are handed over.
class Zuordnungssammlung {
 public:
  explicit Zuordnungssammlung(const IMetaDatenartVZApp& zielMeta) : zielMeta_(zielMeta) {}

  void erzeugeZuordnung(std::vector<IdentifierImpl> quelle, std::vector<Vorschlag> ziel, bool benutzerEntscheidet,
                        int gruppe);

  /// Where several assignments lead from that source field to one and the same target field and nowhere else, their
  /// sum takes the place of the first and the others go. Throws a std::runtime_error when the target rejects a sum.
  void fasseSummenZusammen(const std::string& quellName);

  /// Appends the groups that propose any value, in ascending order. The caller owns what is appended.
  void uebergib(std::vector<const IMetaZuordnung*>& ergebnis);

 private:
  using Zuordnung = std::unique_ptr<const IMetaZuordnung>;

  Zuordnung erzeugeSummenzuordnung(const std::vector<Zuordnung*>& summanden) const;

  const IMetaDatenartVZApp& zielMeta_;
  std::map<int, std::vector<Zuordnung>> gruppen_;
};

}  // namespace queltorules_30_0
