#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/engine/RuntimeController.h"

namespace queltorules_30_0 {

class CheckCommand;

/// The controller of a run: it knows which rule is running and turns what that rule reports into findings.
class MainValidatorController final : public RuntimeController {
 public:
  /// Owns none of them. The command is only kept, and may be null.
  MainValidatorController(IErgebnis* ergebnis, ValidierungsKontext* kontext, const ValidationLogger* logger,
                          const ValidierungsModus* modus, const IMetaDataValidierung* meta,
                          const CheckCommand* pruefung);

  /// Every rule starts with this. Art 0 reports errors, any other hints. Unless untersachbereichUmrechnen, findings
  /// keep the rule's sub-area number instead of getting that of the data.
  void setAktuelleRegel(std::string_view regelPfad, int art, bool untersachbereichUmrechnen);

  void regelFeuert(const std::string& feldName, const Kombination& kombination, const std::string& regelId,
                   std::string_view meldung);
  void meldeAuswertungsfehler(const IdentifierImpl& feld, const std::string& regelId, const std::runtime_error& fehler);
  void fuegeEintragEin(const IdentifierImpl& feld, const std::string& regelId, int fehlerart, std::string_view meldung);
  void regelNichtAusgewertet(const std::string& grund) override;

  /// Expands what stands between two "$", in the combination of the field:
  ///
  ///     $$                  a "$"
  ///     $#Usb$              the sub-area as the user knows it
  ///     $#LfdNr.AnlageNBez$ the person whom form instance 1 or 2 belongs to; any other instance's number
  ///     $#1$                the index at that position, from 0; std::out_of_range when the field has none
  ///     $#1+2$, $#1-2$      the last index, moved by the second number, but not below 0
  ///     $#reference$        its last index, or "?" when its key names no instance
  ///     $reference.Wert$    its value as it was given, or how its format shows zero
  ///     $reference->name$   that category of its value
  ///     $reference$         its path, still between "$"
  std::string ersetzePlatzhalter(const IdentifierImpl& feld, std::string_view meldung) const;

  /// Makes the run a partial one, over the context's relevant identifiers.
  void beschraenkeIndexebenen();

  /// ValidatorException when the caller has not supplied the condition, or when it throws.
  Wahrheit pruefeApplikationsbedingung(const std::string& name, const IdentifierImpl& feld) const;

  const CheckCommand* getPruefung() const { return pruefung_; }

 private:
  IdentifierImpl gemeldeteForm(const IdentifierImpl& feld) const;
  std::string expandiere(const IdentifierImpl& feld, std::string_view platzhalter) const;
  std::string expandiereIndex(const IdentifierImpl& feld, std::string_view platzhalter) const;
  std::string expandiereReferenz(const IdentifierImpl& feld, std::string_view platzhalter) const;
  [[noreturn]] void meldeFehlerInBedingung(const std::string& name, const std::string& fehler) const;

  std::string aktuelleRegel_;
  bool untersachbereichUmrechnen_ = false;
  bool meldetHinweise_ = false;
  const CheckCommand* pruefung_;
};

}  // namespace queltorules_30_0
