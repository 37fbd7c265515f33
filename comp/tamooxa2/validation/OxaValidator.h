#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"
#include "comp/tamooxa2/validation/OxaApplikationsbedingung.h"
#include "rules/engine/IQRValidator.h"

namespace tamo::oxa2 {

/// Runs the formal checks and the rules of a rule set on a block. A ValidatorException is logged and answered with
/// InternalError; the findings up to there stay.
class OxaValidator final : public INutzdatenProcessingStep, public Creatable<OxaValidator> {
 public:
  /// The validator must outlive the step.
  explicit OxaValidator(rules::IQRValidator* validator);

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

  /// Takes the place of an earlier condition of that name.
  void addApplikationsbedingung(const std::string& name, std::shared_ptr<OxaApplikationsbedingung> bedingung);
  void setzeBedingungsKontext(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
                              rules::IErgebnis* adapter);

  /// Deletes what collectKontextFelder has put into the set, and empties it.
  static void freeIdentifiers(rules::IdentifierMenge& felder);

 private:
  void pruefeErsteSeite(OXADaten* block, rules::IErgebnis* adapter, const rules::ValidierungsModus& modus,
                        rules::ILogger* logger);

  rules::Applikationsbedingungen bedingungenNachName_;
  std::vector<std::shared_ptr<OxaApplikationsbedingung>> bedingungen_;
  rules::IQRValidator* validator_;
};

}  // namespace tamo::oxa2
