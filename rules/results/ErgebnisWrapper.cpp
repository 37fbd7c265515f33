/*
 * Writes down a finding and then passes it on unchanged to the wrapped sink. The record holds
 * copies of the texts and the field, while the three sets of fields go to the sink alone.
 */
#include "rules/results/ErgebnisWrapper.h"

#include <utility>

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

// Copies the field into an IdentifierImpl, because the entry outlives the identifier of the call.
// The strings come by value and are moved into place.
ErgebnisEintrag::ErgebnisEintrag(std::string regel, std::string id, const IIdentifier& feld, std::string fehlerText,
                                 int fehlerart, bool istFehler)
    : regel_(std::move(regel)),
      id_(std::move(id)),
      feld_(feld),
      fehlerText_(std::move(fehlerText)),
      fehlerart_(fehlerart),
      istFehler_(istFehler) {}

ErgebnisWrapper::ErgebnisWrapper(IErgebnis* ergebnis) : ergebnis_(nichtNull(ergebnis, "ergebnis")) {}

void ErgebnisWrapper::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  // Recorded before forwarding, so the finding is in the list even if the sink throws.
  eintraege_.emplace_back(regel, id, feld, fehlerText, fehlerart, false);
  ergebnis_->addHinweis(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder, nichtGefundeneFelder);
}

void ErgebnisWrapper::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  // Same order as for a hint; the last argument marks the entry as an error.
  eintraege_.emplace_back(regel, id, feld, fehlerText, fehlerart, true);
  ergebnis_->addFehler(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder, nichtGefundeneFelder);
}

}  // namespace queltorules_30_0
