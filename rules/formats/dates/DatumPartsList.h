#pragma once

#include <cstdint>
#include <optional>

#include <boost/container/static_vector.hpp>

#include "rules/formats/dates/DatumsFormat.h"

namespace queltorules_30_0 {

struct DatumPart {
  char buchstabe;
  std::uint16_t wert;
};

/// The numbers of a date text in the order of its format.
using DatumPartsList = boost::container::static_vector<DatumPart, 3>;

/// Empty when the text does not fit its format. The numbers need not make a date.
DatumPartsList datumPartsList(const DatumMitFormat& datum);

std::optional<int> findeTeil(const DatumPartsList& teile, const DatumsBestandteil& teil);

}  // namespace queltorules_30_0
