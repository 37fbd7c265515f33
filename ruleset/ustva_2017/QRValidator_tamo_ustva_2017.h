#pragma once

#include <memory>
#include <string>

#include "rules/engine/IQRValidator.h"

namespace tamo_ustva_2017 {

class Meta_tamo_ustva_2017;
class R_tamo_ustva_2017;

/// The entry to the rule set of UStVA 2017. It sets itself up on the first check or getMeta and keeps nothing of a run.
class QRValidator_tamo_ustva_2017 final : public queltorules_30_0::IQRValidator {
 public:
  QRValidator_tamo_ustva_2017();
  ~QRValidator_tamo_ustva_2017() override;

  /// In both checks, an exception that ends the run is logged and passed on; std::invalid_argument for a null pointer.
  /// With debug logging the call is also logged as a test case.
  void checkAll(queltorules_30_0::IDaten* daten, const queltorules_30_0::Applikationsbedingungen& bedingungen,
                queltorules_30_0::IErgebnis* ergebnis, const queltorules_30_0::ValidierungsModus& modus,
                queltorules_30_0::ILogger* logger) override;
  void check(queltorules_30_0::IDaten* daten, const queltorules_30_0::IdentifierMenge& felder,
             const queltorules_30_0::Applikationsbedingungen& bedingungen, queltorules_30_0::IErgebnis* ergebnis,
             const queltorules_30_0::ValidierungsModus& modus, queltorules_30_0::ILogger* logger) override;

  queltorules_30_0::IMetaDatenartVZApp* getMeta() override;
  /// Needs no set-up; std::runtime_error for an unknown key.
  boost::any getWert(const std::string& schluessel) const override;

 private:
  struct Aufruf;

  void initialisiere();
  void pruefe(const Aufruf& aufruf, queltorules_30_0::IErgebnis* ergebnis);
  void checkAllIntern(const Aufruf& aufruf, queltorules_30_0::IErgebnis* ergebnis);
  void checkIntern(const Aufruf& aufruf, queltorules_30_0::IErgebnis* ergebnis);

  Meta_tamo_ustva_2017* meta_ = nullptr;
  std::unique_ptr<R_tamo_ustva_2017> regeln_;  // null until the set-up has succeeded
};

}  // namespace tamo_ustva_2017
