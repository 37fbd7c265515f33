#pragma once

#include <string>

#include "rules/results/IErgebnis.h"

namespace queltorules_30_0 {

/// Forwards all findings but those about a test identification number, which a data takeover does not report.
class RiloErgebnisImpl : public IErgebnis {
 public:
  /// The sink is not owned; std::invalid_argument for null.
  explicit RiloErgebnisImpl(IErgebnis* ergebnis);

  void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                  const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                  const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  int getAnzahlFehler(int fehlerart) const override { return ergebnis_->getAnzahlFehler(fehlerart); }

 private:
  IErgebnis* ergebnis_;
};

}  // namespace queltorules_30_0
