#pragma once

#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/results/ValidationLogger.h"

namespace queltorules_30_0 {

/// The days from one date to another, both included.
class DatumBereich {
 public:
  /// std::runtime_error for not-a-date.
  DatumBereich(const boost::gregorian::date& beginn, const boost::gregorian::date& ende,
               const ValidationLogger& logger);

  const boost::gregorian::date& getBeginn() const { return beginn_; }
  const boost::gregorian::date& getEnde() const { return ende_; }

  bool istGueltig() const { return beginn_ <= ende_; }
  /// A range that ends before it starts overlaps nothing.
  bool ueberschneidetSich(const DatumBereich& other) const;
  bool ueberschneidetEinen(const std::vector<DatumBereich>& liste) const;

 private:
  boost::gregorian::date beginn_;
  boost::gregorian::date ende_;
  ValidationLogger logger_;
};

}  // namespace queltorules_30_0
