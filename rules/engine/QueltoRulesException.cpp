/*
 * Stores application, year and data kind beside the message and puts them in front of it on
 * request.
 */
#include "rules/engine/QueltoRulesException.h"

#include <utility>

namespace queltorules_30_0 {

QueltoRulesException::QueltoRulesException(std::string applikation, std::string veranlagungsJahr, std::string datenart,
                                           const std::string& meldung)
    : std::runtime_error(meldung),
      applikation_(std::move(applikation)),
      veranlagungsJahr_(std::move(veranlagungsJahr)),
      datenart_(std::move(datenart)) {}

// what() stays the bare message. The data kind comes before the year here, unlike in the
// constructor's parameters.
std::string QueltoRulesException::getGesamtText() const {
  return "Fehler für Applikation <" + applikation_ + "> Datenart <" + datenart_ + "> VeranlagungsJahr <" +
         veranlagungsJahr_ + ">: " + what();
}

}  // namespace queltorules_30_0
