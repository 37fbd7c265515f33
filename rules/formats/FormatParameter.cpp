/*
 * Keeps a format's settings as pairs of key and value and finds them by linear search.
 */
#include "rules/formats/FormatParameter.h"

namespace queltorules_30_0 {

void FormatParameter::setze(std::string_view schluessel, boost::any wert) {
  constexpr std::size_t kMeisteSchluessel = 9;  // those of a number
  werte_.reserve(kMeisteSchluessel);
  werte_.emplace_back(schluessel, std::move(wert));
}

const boost::any& FormatParameter::getWert(std::string_view schluessel) const {
  for (const auto& [name, wert] : werte_) {
    if (name == schluessel) return wert;
  }
  // A member rather than a local, so that the returned reference stays valid.
  return leer_;
}

}  // namespace queltorules_30_0
