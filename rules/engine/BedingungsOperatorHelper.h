/*
 * Reduces numbers to their maximum, minimum or sum behind one interface. kombiniereAlle walks a
 * map and hands each value to a Combiner, together with the result so far and a flag for the first
 * value. The combiners keep no state, so the running result lives in the caller alone. The two
 * kann methods let a caller judge whether a result can still change while values are missing.
 */
#pragma once

#include "rules/values/OXARationalNumber.h"

namespace queltorules_30_0::BedingungsOperatorHelper {

/// Folds numbers into one.
class Combiner {
 public:
  // While erster is true, bisher is only a placeholder and not yet a real value.
  virtual OXARationalNumber kombiniere(const OXARationalNumber& bisher, const OXARationalNumber& wert,
                                       bool erster) const = 0;
  /// Which way a value that is still missing could move the outcome.
  virtual bool kannGroesserWerden() const = 0;
  virtual bool kannKleinerWerden() const = 0;
  virtual ~Combiner() = default;
};

class MaxWertCombiner final : public Combiner {
 public:
  OXARationalNumber kombiniere(const OXARationalNumber& bisher, const OXARationalNumber& wert,
                               bool erster) const override {
    // Without the flag the starting 0 would take part: -5 and -3 would give 0 instead of -3.
    return erster ? wert : OXARationalNumber::max(bisher, wert);
  }
  bool kannGroesserWerden() const override { return true; }
  bool kannKleinerWerden() const override { return false; }
};

class MinWertCombiner final : public Combiner {
 public:
  OXARationalNumber kombiniere(const OXARationalNumber& bisher, const OXARationalNumber& wert,
                               bool erster) const override {
    // Here the starting 0 would beat positive values: 4 and 7 would give 0 instead of 4.
    return erster ? wert : OXARationalNumber::min(bisher, wert);
  }
  bool kannGroesserWerden() const override { return false; }
  bool kannKleinerWerden() const override { return true; }
};

class SummeCombiner final : public Combiner {
 public:
  OXARationalNumber kombiniere(const OXARationalNumber& bisher, const OXARationalNumber& wert,
                               bool /*erster*/) const override {
    // The starting 0 does not change a sum, so the flag is not needed.
    return bisher + wert;
  }
  bool kannGroesserWerden() const override { return true; }
  bool kannKleinerWerden() const override { return true; }
};

/// Folds the values of a map in the order of its keys; 0 for an empty one.
template <typename Map>
OXARationalNumber kombiniereAlle(const Combiner& combiner, const Map& zahlen) {
  OXARationalNumber ergebnis{RationalNumber()};
  bool erster = true;
  for (const auto& eintrag : zahlen) {
    ergebnis = combiner.kombiniere(ergebnis, eintrag.second, erster);
    erster = false;
  }
  return ergebnis;
}

}  // namespace queltorules_30_0::BedingungsOperatorHelper
