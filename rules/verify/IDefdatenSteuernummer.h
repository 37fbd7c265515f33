#pragma once

#include <string>
#include <utility>
#include <vector>

namespace queltorules_30_0 {

/// How a state shows its tax numbers: text 1, office, text 2, district, text 3, serial number, text 4, check digit.
class IFormatierung {
 public:
  virtual ~IFormatierung() = default;

  /// Digits of the district number.
  virtual int getStellen1() const = 0;
  /// Trailing digits of the federal office number that are shown.
  virtual int getStellen2() const = 0;
  /// Not read by the runtime.
  virtual int getStellen3() const = 0;
  /// Digits between the district number and the check digit.
  virtual int getStellen4() const = 0;

  virtual const std::string& getText1() const = 0;
  virtual const std::string& getText2() const = 0;
  virtual const std::string& getText3() const = 0;
  virtual const std::string& getText4() const = 0;
};

/// One check-digit method for tax numbers.
class IPruefziffernverfahrenDefinition {
 public:
  virtual ~IPruefziffernverfahrenDefinition() = default;

  /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
  virtual const std::string& getVerfahren() const = 0;
  /// One for each of the first twelve digits.
  virtual const std::vector<int>& getFaktoren() const = 0;
  /// Likewise; only the "2er-Verfahren" has them.
  virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
 public:
  virtual ~IFinanzamtAdresse() = default;

  virtual const std::string& getAdressteil1() const = 0;
  virtual const std::string& getAdressteil2() const = 0;
  virtual const std::string& getAdressteil3() const = 0;
  virtual const std::string& getName() const = 0;
};

/// What the host knows about tax numbers and tax offices. No call depends on an earlier one; a reference
/// is valid until the next call of the operation that returned it.
class IDefdatenSteuernummer {
 public:
  virtual ~IDefdatenSteuernummer() = default;

  virtual const IFormatierung& getFormatierung(int landnr) const = 0;
  virtual bool istFinanzamtBekannt(int bundesfinanzamtsnummer) const = 0;
  virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahrenDefinition(int landnr,
                                                                                     int bundesfinanzamtsnummer,
                                                                                     int bezirksnummer) const = 0;
  virtual const IFinanzamtAdresse& getFinanzamtAdresse(int bundesfinanzamtsnummer) const = 0;
  virtual std::string getBundesland(int landnr) const = 0;
  /// The state's barred numbers. The first text of a pair is a regular expression; the runtime ignores the second.
  virtual const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int landnr) const = 0;
  virtual bool istLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
};

}  // namespace queltorules_30_0
