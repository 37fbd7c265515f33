/*
 * Sets the run's date to the local day and turns the numbers of two settings into names.
 */
#include "rules/engine/ValidierungsModus.h"

#include <array>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace queltorules_30_0 {
namespace {

// A number outside the array gives an empty name, not an access beyond its end.
std::string_view nameVon(int nummer, const std::array<std::string_view, 3>& namen) {
  return nummer >= 0 && nummer < std::ssize(namen) ? namen[nummer] : std::string_view();
}

}  // namespace

ValidierungsModus::ValidierungsModus() : aktuellesDatumFuerTest_(boost::gregorian::day_clock::local_day()) {}

std::string_view ValidierungsModus::getPruefungsartName() const {
  // The position of each name must equal its value in Pruefungsart.
  return nameVon(pruefungsart_,
                 {"nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"});
}

std::string_view ValidierungsModus::getRegelartName() const {
  return nameVon(regelart_, {"FEHLER", "HINWEIS", "ALLE"});
}

}  // namespace queltorules_30_0
