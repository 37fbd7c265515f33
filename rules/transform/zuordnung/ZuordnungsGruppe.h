#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/transform/zuordnung/Feldwerte.h"
#include "rules/transform/zuordnung/ZuordnungsZiel.h"

namespace queltorules_30_0 {

class Zuordnungsausfuehrung;
class Zuordnungskontext;

/// How a source unit treats the instances that an alternative is given.
enum class Wiederholungsart : std::int32_t {
  ErsteInstanz = 0,   // one assignment, from the first of them
  JedeInstanz = 1,    // one assignment from each
  FestJeInstanz = 2,  // one assignment for each, all from the unit's own indices; see mitErstemWert
  FestEinmal = 3,     // one assignment from the unit's own indices, only for the first instance of the whole run
  Summe = 4,          // one assignment with the sum over all of them
};

/// Source fields that are taken over together. A source unit is a list of fields whose values are joined into one.
/// The lists "by unit" run parallel to quellEinheiten; one that is too short ends a run with std::out_of_range.
struct ZuordnungsGruppe {
  /// Null when the context finds that the group does not apply. The group must outlive the execution.
  std::unique_ptr<Zuordnungsausfuehrung> erzeugeAusfuehrung(const Feldwerte& quellWerte, const Feldwerte& zielWerte,
                                                            Zuordnungskontext* kontext) const;

  /// Names the group to the context.
  std::string schluessel;
  std::vector<std::vector<IdentifierImpl>> quellEinheiten;
  /// By alternative, then by unit.
  std::vector<std::vector<ZielEinheit>> alternativen;
  /// Not owned.
  const IMetaDatenartVZApp* quellMeta = nullptr;
  const IMetaDatenartVZApp* zielMeta = nullptr;
  /// The target fields whose present values a caller must hand in.
  std::vector<IdentifierImpl> zielIdentifierA;
  std::vector<IdentifierImpl> zielIdentifierB;
  /// FestJeInstanz gives the value to every instance; otherwise only the first instance of the run gets it.
  bool mitErstemWert = false;
  /// By unit.
  std::vector<Wiederholungsart> wiederholungsarten;
  /// By unit: which of its identifiers' indices counts the instances.
  std::vector<std::int32_t> indexPositionen;
};

}  // namespace queltorules_30_0
