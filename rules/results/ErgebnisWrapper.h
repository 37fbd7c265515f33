/*
 * A sink placed in front of another one, which keeps a readable history of what passed through.
 * Entries are built from the arguments of a call and own their data, so they can be read after the
 * call has ended. The count of errors comes from the wrapped sink and not from this history.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/results/IErgebnis.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// One recorded finding.
class ErgebnisEintrag {
 public:
  ErgebnisEintrag(std::string regel, std::string id, const IIdentifier& feld, std::string fehlerText, int fehlerart,
                  bool istFehler);

  const std::string& getRegel() const { return regel_; }
  const std::string& getId() const { return id_; }
  const IdentifierImpl& getFeld() const { return feld_; }
  const std::string& getFehlerText() const { return fehlerText_; }
  int getFehlerart() const { return fehlerart_; }
  /// False for a hint.
  bool istFehler() const { return istFehler_; }

 private:
  std::string regel_;
  std::string id_;
  IdentifierImpl feld_;
  std::string fehlerText_;
  int fehlerart_;
  bool istFehler_;
};

/// Records every finding for the test-case dump, then forwards it.
class ErgebnisWrapper : public IErgebnis {
 public:
  /// The sink is not owned; std::invalid_argument for null.
  explicit ErgebnisWrapper(IErgebnis* ergebnis);

  void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                  const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                  const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  // The two can differ: the sink may have held findings before it was wrapped, and it decides
  // itself what it counts.
  int getAnzahlFehler(int fehlerart) const override { return ergebnis_->getAnzahlFehler(fehlerart); }

  /// In the order of arrival.
  const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

 private:
  IErgebnis* ergebnis_;
  // Grows with every finding and is not cleared. A new entry can move the others, so references to
  // entries should not be held across an add call.
  std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace queltorules_30_0
