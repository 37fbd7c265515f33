/*
 * Keeps findings as plain records that can be read back after a run. Hints and errors share one
 * list and are told apart by their art, while counting goes by fehlerart.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/results/IErgebnis.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// Collects findings in memory, without their sets of involved fields.
class ErgebnisFacade : public IErgebnis {
 public:
  // Independent of fehlerart, although the numbers overlap: an entry with art 0 is an error and
  // may have fehlerart 1.
  enum Art : int { Fehler = 0, Hinweis = 1 };

  struct Eintrag {
    std::string id;
    Art art;
    std::string regel;
    std::string fehlerText;
    IdentifierImpl feld;
    int fehlerart;
  };

  void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                  const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                  const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                 const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                 const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) override;
  // Goes through the virtual overload, so a subclass that overrides that one changes this count
  // too.
  int getAnzahlFehler(int fehlerart) const override { return getAnzahlFehler("", fehlerart); }
  /// Counts hints and errors alike; the context is not looked at.
  virtual int getAnzahlFehler(const std::string& kontext, int fehlerart) const;

  // Returns a copy, which later findings do not change.
  std::vector<Eintrag> getEintraege() const { return eintraege_; }

 private:
  std::vector<Eintrag> eintraege_;
};

}  // namespace queltorules_30_0
