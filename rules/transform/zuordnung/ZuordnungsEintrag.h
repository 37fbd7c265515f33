#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "rules/transform/zuordnung/ZuordnungsGruppe.h"
#include "rules/transform/zuordnung/Zuordnungssammlung.h"

namespace queltorules_30_0 {

/// One alternative of a group with the source instances that it is given.
class ZuordnungsEintrag {
 public:
  /// What the entries of one run share.
  struct Lauf {
    const Feldwerte& quellWerte;
    const Feldwerte& zielWerte;
    std::int32_t kleinsterErsterIndex;
    Zuordnungssammlung& sammlung;
  };

  /// Group and alternative must outlive the entry.
  ZuordnungsEintrag(const ZuordnungsGruppe& gruppe, const std::vector<ZielEinheit>& alternative,
                    std::vector<std::int32_t> kombination, std::int32_t zielIndex)
      : gruppe_(gruppe), alternative_(alternative), kombination_(std::move(kombination)), zielIndex_(zielIndex) {}

  const ZuordnungsGruppe& getGruppe() const { return gruppe_; }
  const std::vector<std::int32_t>& getKombination() const { return kombination_; }

  /// Drops the instances for which the source has no values.
  void filtereKombination(const Feldwerte& quellWerte);

  /// Adds the assignments of one source unit, if it has targets and any instance is left.
  void bearbeiteEinheit(std::size_t einheit, const Lauf& lauf) const;

 private:
  /// The instances with values, among the units of the kind ErsteInstanz or among all others.
  std::set<int> belegteInstanzen(const Feldwerte& quellWerte, bool ersteInstanz) const;
  std::vector<IdentifierImpl> inInstanzen(std::size_t einheit, const std::vector<std::int32_t>& instanzen) const;

  const ZuordnungsGruppe& gruppe_;
  const std::vector<ZielEinheit>& alternative_;
  std::vector<std::int32_t> kombination_;
  std::int32_t zielIndex_;
};

}  // namespace queltorules_30_0
