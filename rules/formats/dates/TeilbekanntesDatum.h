#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/formats/dates/DatumsFormat.h"
#include "rules/formats/dates/TeilBekanntArt.h"

// Dates whose unknown parts are written as zeros, such as "00.00.2017".
namespace queltorules_30_0 {

/// Empty when the format lacks the part or the text ends before it.
std::string getTeil(const DatumMitFormat& datum, const DatumsBestandteil& teil);
/// Whether the text has changed; one that ends before the part does not. std::runtime_error when a format with a
/// separator lacks the part.
bool setzeTeil(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text);

bool istPlatzhalter(const DatumMitFormat& datum, const DatumsBestandteil& teil);
/// Sets the part only if it is unknown.
bool ersetzePlatzhalter(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text);

/// Takes the unknown parts from 1 January 2000 and appends them to the list, from which setzePlatzhalter undoes it.
void ersetzeAllePlatzhalter(DatumMitFormat& datum, std::vector<DatumsBestandteil>& ersetzt);
void setzePlatzhalter(DatumMitFormat& datum, const std::vector<DatumsBestandteil>& teile);

/// Makes an unknown month and day the first or the last possible. An unknown year stays.
void ergaenzePlatzhalter(DatumMitFormat& datum, DatumsGrenze grenze);

/// Orders dates: a partly known one follows the last day that it can mean, and the less is known the later it is.
boost::posix_time::ptime getVergleichszeitpunkt(const DatumMitFormat& datum);

/// The formal error id for unknown parts that the TeilBekanntArt forbids, or 0. std::runtime_error for no such kind.
int getTeilbekanntFehlerId(const DatumMitFormat& datum, int teilBekanntArt);

}  // namespace queltorules_30_0
