#include "rules/formats/dates/DatumPartsList.h"

#include <algorithm>

#include "rules/formats/Zahlentexte.h"

// Dates are read for every filing, so the grammar of erzeugeDatumsRegex is followed here by hand.
namespace queltorules_30_0 {
namespace {

/// A way to write a part. The limits are those of the grammar, not yet those of the calendar.
struct Schreibweise {
  std::string_view buchstaben;
  DatumsBestandteil teil;
  std::size_t maxZiffern;
  int maxWert;
};

constexpr Schreibweise kSchreibweisen[] = {
    {"yyyy", JAHR, 4, 9999}, {"MM", MONAT, 2, 19}, {"M", MONAT, 2, 19}, {"dd", TAG, 2, 39}, {"d", TAG, 2, 39},
};

const Schreibweise* findeSchreibweise(std::string_view format) {
  for (const Schreibweise& schreibweise : kSchreibweisen) {
    if (format.starts_with(schreibweise.buchstaben)) return &schreibweise;
  }
  return nullptr;
}

/// Calls itself once per part, of which there are at most three.
bool lies(std::string_view text, std::string_view format, DatumPartsList& teile) {
  const Schreibweise* schreibweise = nullptr;
  for (; !format.empty(); format.remove_prefix(1), text.remove_prefix(1)) {
    schreibweise = findeSchreibweise(format);
    if (schreibweise) break;
    if (!text.starts_with(format.front())) return false;
  }
  if (!schreibweise) return text.empty();

  const auto& [buchstaben, teil, maxZiffern, maxWert] = *schreibweise;
  if (findeTeil(teile, teil)) return false;
  for (std::size_t ziffern = std::min(maxZiffern, text.size()); ziffern >= buchstaben.size(); --ziffern) {
    const std::optional<int> wert = leseZiffern(text.substr(0, ziffern));
    if (!wert || *wert > maxWert) continue;
    teile.push_back({teil.buchstabe, static_cast<std::uint16_t>(*wert)});
    if (lies(text.substr(ziffern), format.substr(buchstaben.size()), teile)) return true;
    teile.pop_back();
  }
  return false;
}

}  // namespace

DatumPartsList datumPartsList(const DatumMitFormat& datum) {
  DatumPartsList teile;
  lies(datum.wert, datum.format, teile);
  return teile;
}

std::optional<int> findeTeil(const DatumPartsList& teile, const DatumsBestandteil& teil) {
  for (const auto& [buchstabe, wert] : teile) {
    if (buchstabe == teil.buchstabe) return wert;
  }
  return std::nullopt;
}

}  // namespace queltorules_30_0
