#pragma once

#include <string>
#include <utility>

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

class DarstellungsFormat;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// One value under check, with all that its format definition needs to judge it and to report.
class FormatPruefKontext {
 public:
  /// Owns none of the pointers. Only defdaten may be null; std::invalid_argument for any other.
  FormatPruefKontext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool meldungUnterdrueckt,
                     const DarstellungsFormat* format, const IDefdatenSteuernummer* defdaten, ValidationLogger* logger,
                     const IDaten* daten, bool rilo)
      : wert_(std::move(wert)),
        identifier_(nichtNull(identifier, "identifier")),
        ergebnis_(nichtNull(ergebnis, "ergebnis")),
        meldungUnterdrueckt_(meldungUnterdrueckt),
        format_(nichtNull(format, "format")),
        defdaten_(defdaten),
        logger_(nichtNull(logger, "logger")),
        daten_(nichtNull(daten, "daten")),
        rilo_(rilo) {}

  const std::string& getWert() const { return wert_; }
  const IIdentifier* getIdentifier() const { return identifier_; }
  IErgebnis* getErgebnis() const { return ergebnis_; }
  /// Whether findings are kept from the sink. They still decide the check's answer.
  bool istMeldungUnterdrueckt() const { return meldungUnterdrueckt_; }
  const DarstellungsFormat* getDarstellungsFormat() const { return format_; }
  const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdaten_; }
  ValidationLogger* getValidationLogger() const { return logger_; }
  const IDaten* getDaten() const { return daten_; }
  /// Whether messages take the wording of RiloFehlerLookup.
  bool istRilo() const { return rilo_; }

 private:
  std::string wert_;
  const IIdentifier* identifier_;
  IErgebnis* ergebnis_;
  bool meldungUnterdrueckt_;
  const DarstellungsFormat* format_;
  const IDefdatenSteuernummer* defdaten_;
  ValidationLogger* logger_;
  const IDaten* daten_;
  bool rilo_;
};

}  // namespace queltorules_30_0
