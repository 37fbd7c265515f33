#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/engine/FormalerFehler.h"
#include "rules/engine/IValidatorIntern.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/engine/context/ValidierungsKontext.h"
#include "rules/formats/DarstellungsFormat.h"
#include "rules/results/IErgebnis.h"
#include "rules/results/ValidationLogger.h"

namespace queltorules_30_0 {

/// One validation run: the formal check of every value and then, if the mode allows, the rules. A command serves one
/// call. It owns nothing that it is handed, and a null pointer is a std::invalid_argument. Whatever the store, the
/// meta data or the rules throw ends the run; the findings made by then stay in the sink.
class CheckCommand {
 public:
  /// UngueltigeDarstellungsInformationException for unsound display settings.
  CheckCommand(IValidatorIntern* validatorIntern, const ValidierungsModus& modus, const IMetaDataValidierung* meta,
               ILogger* logger);
  /// With the default mode, and ready for pruefeFormal.
  CheckCommand(IValidatorIntern* validatorIntern, const IMetaDataValidierung* meta, ILogger* logger, IDaten* daten);
  virtual ~CheckCommand() = default;

  void checkAll(IDaten* daten, const Applikationsbedingungen& applikationsbedingungen, IErgebnis* ergebnis);
  /// A partial run: rules see the requested fields only. BeliebigerIndex may stand in their identifiers.
  void check(IDaten* daten, const IdentifierMenge& felder, const Applikationsbedingungen& applikationsbedingungen,
             IErgebnis* ergebnis);

  /// Checks the place of every value, and the text of those that match a relevant pattern (by unique name), or of all
  /// when there is no pattern.
  void pruefeFormal(IErgebnis* ergebnis, const std::set<IdentifierImpl>& relevant = {});
  /// Does nothing when the mode asks for hints only.
  void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const FormalerFehler& fehler) const;

  const DarstellungsFormat& getDarstellungsFormat() const { return darstellungsFormat_; }

 private:
  struct Wert {
    std::string wert;
    std::string konvertiert;
  };

  void validiereAlles(IErgebnis* ergebnis);
  void validiereTeil(const IdentifierMenge& felder, IErgebnis* ergebnis);
  bool sollRegelnPruefen(const IErgebnis& ergebnis) const;
  std::set<IdentifierImpl> merkeAngefragteFelder(const IdentifierMenge& felder);
  RelevanteFelder merkeRelevanteFelder(const std::set<IdentifierImpl>& angefragt);

  // The steps of the formal check.
  bool pruefeStelle(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info);
  void pruefeWert(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info, std::string wert);
  bool erfuelltFormat(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info, const std::string& wert);
  void merkeWert(const IIdentifier& feld, const FeldInfo& info, Wert&& wert);
  void speichereZurueckgestellteWerte();
  void meldeUnbekannteFelder(IErgebnis* ergebnis) const;

  const IMetaDataValidierung* meta_;
  ValidierungsKontext kontext_;
  ValidierungsModus modus_;
  DarstellungsFormat darstellungsFormat_;
  IValidatorIntern* validatorIntern_;
  bool formaleFehlerMelden_;
  ValidationLogger logger_;
  int anzahlTestIdFehler_ = 0;
  /// The largest sub-area number that any field met so far allows.
  int maxUntersachbereich_ = kKeinUsbFeld;
  /// Valid values that wait for the end of the walk: those with a sub-area, whose internal number is not known before,
  /// and index fields, among which the store's order must not decide.
  std::map<IdentifierImpl, Wert> zurueckgestellt_;

  static constexpr int kKeinUsbFeld = -1;
};

}  // namespace queltorules_30_0
