#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/values/IIdentifier.h"
#include "rules/values/IndexFilter.h"

namespace queltorules_30_0 {

/// A sub-area number followed by one instance number per level, outermost first.
using Kombination = std::vector<int>;

class IndexBereichIterator;

/// A set of combinations: one closed interval per dimension. A dimension or a position of a combination that does not
/// exist is a std::out_of_range.
class IndexBereich {
 public:
  /// A range with more combinations than this is worth a filter.
  static constexpr int kMaxKombinationen = 100;

  /// std::invalid_argument for lists of different length. The filter is not owned and may be null.
  IndexBereich(Kombination von, Kombination bis, IndexFilter* filter = nullptr,
               int filterParameter = IndexFilter::kExakt);
  /// The identifier's one combination, with IndexDerRegel replaced from the given combination.
  IndexBereich(const IIdentifier& feld, const Kombination& kombination);

  const Kombination& getVon() const { return von_; }
  const Kombination& getBis() const { return bis_; }
  std::size_t getAnzahlDimensionen() const { return von_.size(); }
  /// Stays at the limits of its type instead of overflowing.
  std::int64_t getAnzahlKombinationen() const;
  bool istZuGross() const;
  bool enthaelt(const Kombination& kombination) const;

  void setVon(std::size_t dimension, int wert) { von_.at(dimension) = wert; }
  void setBis(std::size_t dimension, int wert) { bis_.at(dimension) = wert; }
  /// Lowers the upper bound to the value, but not below the lower bound. False when the bounds are equal or the value
  /// is not below the upper one.
  bool senkeBis(std::size_t dimension, int wert);
  void setFilter(IndexFilter* filter, int filterParameter);

  IndexBereichIterator begin() const;

  /// Calls besuche(const Kombination&) in the order of the iterator. A range of one combination allocates nothing.
  template <typename Besucher>
  void fuerJedeKombination(Besucher besuche) const;

 private:
  friend class IndexBereichIterator;

  Kombination von_;
  Kombination bis_;
  int filterParameter_ = IndexFilter::kExakt;
  IndexFilter* filter_ = nullptr;
};

/// Walks a copy of a range like an odometer, the last dimension fastest. The filter is asked whenever a position
/// counts up, so a position's lower bound always gets its turn.
class IndexBereichIterator {
 public:
  explicit IndexBereichIterator(const IndexBereich& bereich) : bereich_(bereich), aktuell_(bereich.von_) {}

  bool hatNaechsten() const { return gueltig_; }
  /// std::out_of_range after the last combination.
  Kombination naechster();

 private:
  bool zaehleHoch(std::size_t dimension);

  IndexBereich bereich_;
  Kombination aktuell_;
  bool gueltig_ = true;
};

template <typename Besucher>
void IndexBereich::fuerJedeKombination(Besucher besuche) const {
  if (von_ == bis_) {
    besuche(von_);
    return;
  }
  for (auto position = begin(); position.hatNaechsten();) besuche(position.naechster());
}

/// The index texts of a field reference, one per dimension, read ahead of the combination they will be used in:
/// "3", "1-5", "-2", "-4", or "e" for the combination's own entry. Anything else is a boost::bad_lexical_cast.
class IndexAngaben {
 public:
  IndexAngaben() = default;
  explicit IndexAngaben(const std::vector<std::string>& texte);

  /// "e", and "-2" after the first position, need a combination: boost::bad_lexical_cast for an empty one.
  IndexBereich getBereich(const Kombination& kombination) const;
  /// Whether they name one combination, the same wherever they are used.
  bool sindFest() const { return !von_.empty() && von_ == bis_ && !brauchtKombination_; }

 private:
  Kombination von_;
  Kombination bis_;
  bool brauchtKombination_ = false;
};

/// Reads IndexAngaben and applies them at once.
IndexBereich parseIndexBereich(const std::vector<std::string>& texte, const Kombination& kombination = {});

/// The whole text as a decimal number with an optional sign; boost::bad_lexical_cast for anything else.
int parseIndex(std::string_view text);

}  // namespace queltorules_30_0
