#pragma once

#include <cstdint>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/values/OXARationalNumber.h"

namespace queltorules_30_0 {

/// A date as rules see it; it may hold not-a-date. Equality looks at the date alone.
class OXADate {
 public:
  explicit OXADate(boost::gregorian::date datum, bool wertFehlt = false, bool nichtPruefungsrelevant = false)
      : datum_(datum), wertFehlt_(wertFehlt), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
  OXADate(const OXADate&) = default;
  OXADate& operator=(const OXADate&) = default;
  virtual ~OXADate() = default;

  const boost::gregorian::date& getDatum() const { return datum_; }
  bool wertFehlt() const { return wertFehlt_; }
  bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

  friend bool operator==(const OXADate& a, const OXADate& b) { return a.datum_ == b.datum_; }

 private:
  boost::gregorian::date datum_;
  bool wertFehlt_;
  bool nichtPruefungsrelevant_;
};

enum class Zeiteinheit : std::int32_t { Tag = 0, Jahr = 1, Monat = 2 };

// dauer and getTeil answer the not-relevant number for a date that is not relevant, else the empty-field number for
// a missing one, else 0 for not-a-date. A unit outside the three is a std::invalid_argument.

/// Whole units from a to b; negative when b lies before a.
OXARationalNumber dauer(const OXADate& a, const OXADate& b, Zeiteinheit einheit);

OXARationalNumber getTeil(const OXADate& datum, Zeiteinheit teil);

/// Keeps the day of the month where the new month has it and takes its last day otherwise. A month's end does not
/// stick: 28 February is followed by 28 March. Throws a std::out_of_range beyond the years of the calendar.
boost::gregorian::date addiereMonate(boost::gregorian::date datum, int monate);

}  // namespace queltorules_30_0
