#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/api/IFinanzamtsdaten.h"

namespace tamo::plugin2::iface {

/// How a state shows its tax numbers: text 1, office, text 2, district, text 3, serial number, text 4, check digit.
class IFormatierungsdaten {
 public:
  virtual ~IFormatierungsdaten() = default;

  /// Digits of the district number.
  virtual int getStellen1() const = 0;
  /// Trailing digits of the federal office number that are shown.
  virtual int getStellen2() const = 0;
  /// Only carried.
  virtual int getStellen3() const = 0;
  /// Digits between the district number and the check digit.
  virtual int getStellen4() const = 0;

  virtual std::string getText1() const = 0;
  virtual std::string getText2() const = 0;
  virtual std::string getText3() const = 0;
  virtual std::string getText4() const = 0;
};

/// One check-digit method for tax numbers.
class IPruefziffernverfahrensdaten {
 public:
  virtual ~IPruefziffernverfahrensdaten() = default;

  /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
  virtual std::string getVerfahren() const = 0;
  /// One for each of the first twelve digits.
  virtual std::vector<int> getFaktoren() const = 0;
  /// Likewise; only the "2er-Verfahren" has them.
  virtual std::vector<int> getSummanden() const = 0;
};

/// What the host knows about tax numbers and tax offices. A `landnr` is the first two digits of an office's number.
class IDefinitionsdatenService {
 public:
  virtual ~IDefinitionsdatenService() = default;

  /// Turns the federal form of 13 digits into the form that the state shows; 0 when converted.
  virtual int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const = 0;
  /// Fills the record; 0 when the office was found. No options are defined: pass 0.
  virtual int getFinanzamtsdaten(const std::string& bundesfinanzamtsnummer, IFinanzamtsdaten& daten,
                                 int optionen) const = 0;
  virtual bool istFinanzamtBekannt(int bundesfinanzamtsnummer) const = 0;
  /// Empty for a number that belongs to no state.
  virtual std::string getBundesland(int landnr) const = 0;
  /// The caller owns the answer. Null is a failure of the host and ends the check with InternalError.
  virtual IFormatierungsdaten* getFormatierung(int landnr) const = 0;
  /// The caller owns the answer. Null is a failure of the host and ends the check with InternalError.
  virtual IPruefziffernverfahrensdaten* getPruefziffernverfahren(int landnr, int bundesfinanzamtsnummer,
                                                                 int bezirksnummer) const = 0;
  /// The state's barred numbers: a regular expression and a remark for each.
  virtual std::vector<std::pair<std::string, std::string>> getNegativmuster(int landnr) const = 0;
  virtual bool istLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
};

}  // namespace tamo::plugin2::iface
