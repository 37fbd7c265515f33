#pragma once

#include <string>

#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// The values of a finding's fehlerart.
enum Fehlerart : int {
  AuslassungsFehler = 0,  // also: any value but 1
  WertFehler = 1,         // every formal error is of this kind
};

/// The sink of findings. The identifiers die after the call: an implementation copies what it keeps.
///
/// The three sets are the fields that the rule refers to, a set that the runtime leaves empty, and those of the first
/// set whose key value names no instance (SchluesselNichtGefunden).
///
/// A formal error has the rule "formalePruefung", its error key as id, only its own field in the first set and
/// nothing in the other two.
class IErgebnis {
 public:
  virtual ~IErgebnis() = default;

  virtual void addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                          const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                          const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) = 0;
  virtual void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                         const std::string& fehlerText, int fehlerart, const IdentifierMenge& beteiligteFelder,
                         const IdentifierMenge& weitereFelder, const IdentifierMenge& nichtGefundeneFelder) = 0;
  /// How many errors of that kind have been added so far.
  virtual int getAnzahlFehler(int fehlerart) const = 0;
};

}  // namespace queltorules_30_0
