/*
 * A filter in front of another sink: findings with one particular error key are swallowed, and the
 * rest go on with their arguments unchanged. It stores nothing itself.
 */
#include "rules/results/RiloErgebnisImpl.h"

#include "rules/formats/errors/FormaleFehlerSchluessel.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

using FormaleFehlerSchluessel::kTestIDNummer;

RiloErgebnisImpl::RiloErgebnisImpl(IErgebnis* ergebnis) : ergebnis_(nichtNull(ergebnis, "ergebnis")) {}

void RiloErgebnisImpl::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                  const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                  const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  // The id decides, not the rule or the field. A swallowed finding does not reach the sink, so it
  // is missing from the sink's error count as well.
  if (id == kTestIDNummer) return;
  ergebnis_->addHinweis(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder, nichtGefundeneFelder);
}

void RiloErgebnisImpl::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  // The same test as for hints, so the key is suppressed whichever way it is reported.
  if (id == kTestIDNummer) return;
  ergebnis_->addFehler(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder, nichtGefundeneFelder);
}

}  // namespace queltorules_30_0
