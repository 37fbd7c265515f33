/*
 * Stands in for the definition data in tests. One object implements the data source, the number
 * layout and the check digit method, and the lookup functions return the object itself, whichever
 * office is asked for. Tests change the public fields to describe another state; because the
 * getters return references to them, the object must outlive its users.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/verify/IDefdatenSteuernummer.h"

namespace queltorules_30_0 {

/// Definition data that give the same answers for every state. As they stand they describe Bavaria.
struct EinLand : IDefdatenSteuernummer, IFormatierung, IPruefziffernverfahrenDefinition {
  int stellenAmt = 3;
  int stellenBezirk = 3;
  std::string trenner = "/";
  std::string rand;
  std::string verfahren = "11er-Verfahren";
  // One weight for each of the twelve digits before the check digit. For 9181081508155 the
  // products add up to 138, which is 6 modulo 11, and 11 - 6 = 5 is the last digit.
  std::vector<int> faktoren = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
  std::vector<int> summanden;
  std::vector<std::pair<std::string, std::string>> negativmuster;
  int unbekanntesAmt = 9199;
  /// State, office and district of the latest question about a method.
  mutable std::tuple<int, int, int> gefragt;

  int getStellen1() const override { return stellenBezirk; }
  int getStellen2() const override { return stellenAmt; }
  int getStellen3() const override { return 0; }
  // District and this group share seven digits, so a longer district shortens the group: 3 leaves
  // 4, as in 815 and 0815.
  int getStellen4() const override { return 7 - stellenBezirk; }
  const std::string& getText1() const override { return rand; }
  const std::string& getText2() const override { return trenner; }
  const std::string& getText3() const override { return trenner; }
  const std::string& getText4() const override { return rand; }

  const std::string& getVerfahren() const override { return verfahren; }
  const std::vector<int>& getFaktoren() const override { return faktoren; }
  const std::vector<int>& getSummanden() const override { return summanden; }

  const IFormatierung& getFormatierung(int) const override { return *this; }
  // A single office is unknown, which is enough to provoke the error for it; other numbers pass.
  bool istFinanzamtBekannt(int amt) const override { return amt != unbekanntesAmt; }
  const IPruefziffernverfahrenDefinition& getPruefziffernverfahrenDefinition(int land, int amt,
                                                                             int bezirk) const override {
    gefragt = {land, amt, bezirk};
    return *this;
  }
  // Throws so that a test that unexpectedly depends on addresses fails at once and does not run on
  // invented data.
  const IFinanzamtAdresse& getFinanzamtAdresse(int) const override { throw std::logic_error("not needed"); }
  std::string getBundesland(int) const override { throw std::logic_error("not needed"); }
  const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int) const override { return negativmuster; }
  bool istLaenderkuerzelGueltig(const std::string& kuerzel) const override { return kuerzel == "AT"; }
};

}  // namespace queltorules_30_0
