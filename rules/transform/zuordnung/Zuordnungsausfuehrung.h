#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "rules/transform/zuordnung/ZuordnungsEintrag.h"

namespace queltorules_30_0 {

/// One run of an assignment group.
class Zuordnungsausfuehrung {
 public:
  /// All entries belong to the same group.
  explicit Zuordnungsausfuehrung(std::vector<ZuordnungsEintrag> eintraege) : eintraege_(std::move(eintraege)) {}

  /// Appends the assignments by ascending group number; the caller owns them. A failed conversion, a rejected sum or
  /// an unknown Wiederholungsart throws a std::runtime_error, and nothing is appended.
  void ausfuehren(const Feldwerte& quellWerte, const Feldwerte& zielWerte,
                  std::vector<const IMetaZuordnung*>& ergebnis);

  /// The largest int when no entry has an instance.
  std::int32_t kleinsterErsterIndex() const;

 private:
  std::vector<ZuordnungsEintrag> eintraege_;
};

}  // namespace queltorules_30_0
