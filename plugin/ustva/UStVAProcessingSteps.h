#pragma once

#include "comp/tamooxa2/pipeline/Composite.h"
#include "rules/engine/IQRValidator.h"

namespace tamo::ustva {

/// All that happens to a request between reading and the result document: the checks of the whole envelope, then for
/// each block its checks, the rule set and the enrichment, and last the request's recipient.
class UStVAProcessingSteps final : public oxa2::IProcessingStep {
 public:
  /// The validator must outlive the steps.
  explicit UStVAProcessingSteps(rules::IQRValidator* validator);

  int process(iface::IVorgang* vorgang, const oxa2::ProcessingContext& kontext,
              oxa2::VerarbeitungsErgebnis& ergebnis) override {
    return steps_.process(vorgang, kontext, ergebnis);
  }

 private:
  oxa2::ProcessingSteps steps_{"UStVA-Verarbeitung"};
};

}  // namespace tamo::ustva
