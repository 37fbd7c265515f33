#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/formats/DarstellungsInformation.h"
#include "rules/formats/dates/DatumsFormat.h"

namespace queltorules_30_0 {

/// How a caller shows dates, and the conversion between that form and a field's own date format.
///
/// Conversions expect a checked value: one that does not fit its pattern becomes 1 January 1970, and one that fits but
/// is no date is a std::out_of_range. With teilbekannt, parts that are all zeros stay so.
class DatumsDarstellung {
 public:
  /// vzJahr completes dates without a year. Throws UngueltigeDarstellungsInformationException.
  DatumsDarstellung(const DarstellungsInformation& information, int vzJahr);

  /// Both are "null" when not given.
  std::string getDatumTrenner() const { return datumTrenner_; }
  std::string getDatumBereichTrenner() const { return datumBereichTrenner_; }
  std::string getBereichTrenner(std::string_view vorgabeTrenner) const;

  /// The date format in which values of the field format are shown.
  std::string erzeugeDarstellungsMuster(std::string_view feldFormat) const;

  /// From the shown form to the field format.
  std::string parse(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const;
  std::string parseBereich(std::string_view wert, std::string_view feldFormat, std::string_view vorgabeTrenner,
                           int jahreswechsel) const;

  /// From the field format to the shown form, always with leading zeros.
  std::string formatiere(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const;
  std::string formatiereBereich(std::string_view wert, std::string_view feldFormat, std::string_view vorgabeTrenner,
                                int jahreswechsel) const;

  /// Whether such dates are shown like "31.12.", where the last full stop may be left out.
  bool istTagMonatMitPunkt(std::string_view format) const;
  bool istTagVorMonat() const;

  int getMinLaenge(std::string_view feldFormat) const;
  int getMaxLaenge(std::string_view feldFormat) const;
  int getMinLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const;
  int getMaxLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const;

 private:
  struct BereichFormat;

  void pruefeTrenner() const;
  std::string konvertiereBereich(std::string_view wert, const BereichFormat& von, const BereichFormat& nach,
                                 int jahreswechsel) const;

  std::string datumTrenner_;
  std::string datumBereichTrenner_;
  std::vector<DatumsBestandteil> reihenfolge_;  // empty, or all three parts
  bool nullenOptional_;
  int vzJahr_;
};

}  // namespace queltorules_30_0
