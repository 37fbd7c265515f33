/*
 * Appends hints and errors to one common list in the order of arrival and counts them by their
 * fehlerart.
 */
#include "rules/results/ErgebnisFacade.h"

#include <algorithm>

namespace queltorules_30_0 {

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                const std::string& fehlerText, int fehlerart, const IdentifierMenge&,
                                const IdentifierMenge&, const IdentifierMenge&) {
  // The identifier is copied, since the one passed in dies after the call. The three sets are
  // dropped.
  eintraege_.push_back({id, Hinweis, regel, fehlerText, IdentifierImpl(feld), fehlerart});
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                               const std::string& fehlerText, int fehlerart, const IdentifierMenge&,
                               const IdentifierMenge&, const IdentifierMenge&) {
  eintraege_.push_back({id, Fehler, regel, fehlerText, IdentifierImpl(feld), fehlerart});
}

// Walks the whole list on every call, so the count reflects what has arrived up to now.
int ErgebnisFacade::getAnzahlFehler(const std::string& /*kontext*/, int fehlerart) const {
  return static_cast<int>(std::ranges::count(eintraege_, fehlerart, &Eintrag::fehlerart));
}

}  // namespace queltorules_30_0
