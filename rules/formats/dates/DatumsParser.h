#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/formats/dates/DatumsFormat.h"

// Reading, writing and completing date texts. A part that the format lacks is read as that of 1 January 1970.
namespace queltorules_30_0 {

/// Whether the text has the shape of its format; it need not be a date.
bool istParsebar(const DatumMitFormat& datum);

/// std::runtime_error unless the text fits its format and is a date of the years 1400 to 9999.
boost::gregorian::date parseDatum(const DatumMitFormat& datum);
/// The same with nothing in place of the exception.
std::optional<boost::gregorian::date> versucheParseDatum(const DatumMitFormat& datum);
/// 1 January 1970 for a text that does not fit its format; std::out_of_range for one that fits but is no date.
boost::gregorian::date parseDatumNachsichtig(const DatumMitFormat& datum);

/// These two complete the text in place and read it leniently; not-a-date in place of any exception.
boost::gregorian::date parseDatumMitJahr(DatumMitFormat& datum, int jahr);
boost::gregorian::date parseDatumMitGrenze(DatumMitFormat& datum, DatumsGrenze grenze, int jahr);

/// Day and month always get two digits. std::out_of_range for not-a-date.
std::string formatiereDatum(const boost::gregorian::date& datum, std::string_view format);

/// These two add to text and format the parts that the format lacks.
void ergaenzeJahr(DatumMitFormat& datum, int jahr);
void ergaenzeMonatUndTag(DatumMitFormat& datum, DatumsGrenze grenze);

/// When only one of text and format ends with the separator, gives it to the other too.
void gleicheSchlusstrennerAn(DatumMitFormat& datum);

/// Aligns the closing separator if asked to, and adds the year if the given format has only day and month.
void vervollstaendige(DatumMitFormat& datum, std::string_view format, bool angleichen, int jahr);

}  // namespace queltorules_30_0
