#include "rules/formats/DarstellungsInformation.h"

namespace queltorules_30_0 {

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view unterschluessel,
                                      std::string_view wert) {
  if (schluessel.empty()) {
    throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
                             std::string(wert) + "')");
  }
  eintraege_[Eintraege::key_type(schluessel, unterschluessel)] = wert;
}

const std::string& DarstellungsInformation::getWert(std::string_view schluessel,
                                                    std::string_view unterschluessel) const {
  // There are a handful of entries at most, and mostly none: walking them is cheaper than building a key.
  for (const auto& [paar, wert] : eintraege_) {
    if (paar.first == schluessel && paar.second == unterschluessel) return wert;
  }
  static const std::string nichtAngegeben(kNichtAngegeben);
  return nichtAngegeben;
}

}  // namespace queltorules_30_0
