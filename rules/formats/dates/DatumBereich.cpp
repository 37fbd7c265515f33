/*
 * Holds a start and an end date and compares such ranges. Construction refuses not-a-date but
 * accepts an end before the start; the overlap tests then count such a range as overlapping
 * nothing.
 */
#include "rules/formats/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace queltorules_30_0 {

DatumBereich::DatumBereich(const boost::gregorian::date& beginn, const boost::gregorian::date& ende,
                           const ValidationLogger& logger)
    : beginn_(beginn), ende_(ende), logger_(logger) {
  if (beginn.is_not_a_date() || ende.is_not_a_date()) {
    throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
  }
}

bool DatumBereich::ueberschneidetSich(const DatumBereich& other) const {
  // Both ends belong to the range, so 1 to 5 January overlaps 5 to 9 January.
  return istGueltig() && other.istGueltig() && ende_ >= other.beginn_ && other.ende_ >= beginn_;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& liste) const {
  return std::ranges::any_of(liste, [this](const DatumBereich& other) { return ueberschneidetSich(other); });
}

}  // namespace queltorules_30_0
