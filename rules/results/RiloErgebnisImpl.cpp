#include "rules/results/RiloErgebnisImpl.h"

#include <string_view>

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

constexpr std::string_view kTestIdNummer = "testIDNummer";

}  // namespace

RiloErgebnisImpl::RiloErgebnisImpl(IErgebnis* ergebnis) : ergebnis_(nichtNull(ergebnis, "ergebnis")) {}

void RiloErgebnisImpl::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                  const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                  const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  if (id != kTestIdNummer)
    ergebnis_->addHinweis(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder,
                          nichtGefundeneFelder);
}

void RiloErgebnisImpl::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) {
  if (id != kTestIdNummer)
    ergebnis_->addFehler(regel, id, feld, fehlerText, fehlerart, beteiligteFelder, weitereFelder, nichtGefundeneFelder);
}

}  // namespace queltorules_30_0
