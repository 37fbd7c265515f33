#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ruleset/ustva_2017/Felder.h"

namespace queltorules_30_0 {
class RuntimeController;
}

namespace tamo_ustva_2017 {

using Indizes = std::vector<int>;

/// How findings name a rule.
struct Regelkopf {
  /// The container in whose path the rule's name stands.
  Container ort;
  const char* name;
  const char* id;
};

enum class Befund : int { Fehler = 0, Hinweis = 1 };

/// The form that all rules share: when a condition holds, one finding on one field.
class Regel {
 public:
  using Bedingung = std::function<bool(queltorules_30_0::RuntimeController&, const Indizes&)>;

  /// "$Feld$" in the message stands for the reported field.
  Regel(const Regelkopf& kopf, const Feld& feld, std::string_view meldung, Bedingung bedingung,
        Befund befund = Befund::Fehler);

  /// Takes the MainValidatorController of a run. A std::runtime_error on the way becomes the rule's finding.
  void pruefe(queltorules_30_0::RuntimeController& ctl) const;

 private:
  std::string pfad_;
  std::string id_;
  std::string feld_;
  std::string meldung_;
  Indizes kombination_;  // nothing repeats, so this is the only one to try
  Bedingung bedingung_;
  Befund befund_;
};

/// How conditions and messages name the one occurrence of a field or container: "Kz35@-2@1@1@1@1".
std::string referenz(const Feld& feld);
std::string referenz(Container container);
/// The references of all fields of a container, separated by commas.
std::string feldliste(Container container);
/// What a message holds where the field's path is to appear.
std::string platzhalter(const Feld& feld);

}  // namespace tamo_ustva_2017
