#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/values/FeldReferenz.h"
#include "rules/values/IndexGrenzen.h"

namespace queltorules_30_0 {

class ValidierungsKontext;

enum class WertStatus : std::int32_t {
  Angegeben = 0,
  Leer = 1,
  NichtAuswertbar = 2,  // it failed the formal check, or a partial run has not asked for it
};

/// What a walk over references has met.
struct Auszug {
  struct Wert {
    IdentifierImpl feld;
    /// In internal form; valid for the run.
    std::string_view text;
  };

  std::vector<Wert> angegeben;
  /// Includes what was left out because the data hold nothing there.
  bool hatLeere = false;
  bool hatNichtAuswertbare = false;
};

/// Walks field references over the values of a run, leaving out the parts of a range where the data hold nothing.
class WertLeser {
 public:
  explicit WertLeser(ValidierungsKontext& kontext) : kontext_(kontext) {}

  /// A mask makes the run a partial one.
  void setIndexMaske(IndexMaske maske) { indexMaske_ = std::move(maske); }
  bool istTeilvalidierung() const { return !indexMaske_.empty(); }

  bool istAuswertbar(const IdentifierImpl& feld) const;
  WertStatus wertStatus(FeldSchluessel feld) const;

  /// Whether any value of the list has a status that is looked for. Stops at the first.
  bool kommtVor(const Kombination& kombination, const FeldListe& liste, bool (*gesucht)(WertStatus)) const;
  /// In how many outer combinations something is given; nothing when an unusable value is met first in one.
  std::optional<std::int64_t> zaehleAngegebene(const Kombination& kombination, const FeldGruppe& gruppe) const;
  /// Only valid values shape bounds and filter, so an erroneous one that lies beyond them counts as empty.
  Auszug liesBegrenzt(const Kombination& kombination, const FeldListe& liste) const;
  /// The same, but an erroneous value is noticed wherever it lies.
  Auszug lies(const Kombination& kombination, const FeldListe& liste) const;

  /// Lowers the range of a field's reference to the data, as far as the mask allows.
  void senke(IndexBereich& bereich) const;
  /// Attaches the index filter to a range that is too large.
  void filtere(IndexBereich& bereich) const;
  /// Both.
  void begrenze(IndexBereich& bereich) const;

 private:
  bool kommtVor(FeldReferenz referenz, bool (*gesucht)(WertStatus)) const;
  std::optional<std::int64_t> zaehleAngegebene(FeldReferenzListenIterator felder) const;

  ValidierungsKontext& kontext_;
  IndexMaske indexMaske_;
};

}  // namespace queltorules_30_0
