#pragma once

#include <string_view>
#include <utility>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/formats/DarstellungsInformation.h"

namespace queltorules_30_0 {

class IDefdatenSteuernummer;

/// Whether rules run after the formal check. Any other number acts like GesamtPruefung.
enum Pruefungsart : int {
  NurFormalOhnePflichtFeldPruefung = 0,
  GesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
  GesamtPruefung = 2,
};

/// Which rules run. A rule set rejects any other number.
enum Regelart : int {
  RegelartFehler = 0,
  RegelartHinweis = 1,  // formal errors are not reported either
  RegelartAlle = 2,
};

/// The settings of one validation run.
class ValidierungsModus {
 public:
  /// Everything is checked, as of today's local date.
  ValidierungsModus();
  ValidierungsModus(const ValidierungsModus&) = default;
  ValidierungsModus& operator=(const ValidierungsModus&) = default;
  virtual ~ValidierungsModus() = default;

  /// Not owned; may be null.
  const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdatenSteuernummer_; }
  void setDefdatenSteuernummer(const IDefdatenSteuernummer* defdaten) { defdatenSteuernummer_ = defdaten; }

  const DarstellungsInformation& getDarstellungsInformation() const { return darstellungsInformation_; }
  void setDarstellungsInformation(DarstellungsInformation darstellung) {
    darstellungsInformation_ = std::move(darstellung);
  }

  int getPruefungsart() const { return pruefungsart_; }
  void setPruefungsart(int pruefungsart) { pruefungsart_ = pruefungsart; }
  int getRegelart() const { return regelart_; }
  void setRegelart(int regelart) { regelart_ = regelart; }
  /// Both are empty for a number without a name.
  std::string_view getPruefungsartName() const;
  std::string_view getRegelartName() const;

  /// The date that rules take for today.
  const boost::gregorian::date& getAktuellesDatumFuerTest() const { return aktuellesDatumFuerTest_; }
  void setAktuellesDatumFuerTest(const boost::gregorian::date& datum) { aktuellesDatumFuerTest_ = datum; }

 private:
  const IDefdatenSteuernummer* defdatenSteuernummer_ = nullptr;
  DarstellungsInformation darstellungsInformation_;
  int pruefungsart_ = GesamtPruefung;
  int regelart_ = RegelartAlle;
  boost::gregorian::date aktuellesDatumFuerTest_;
};

}  // namespace queltorules_30_0
