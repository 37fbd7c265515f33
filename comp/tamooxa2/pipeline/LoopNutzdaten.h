#pragma once

#include <memory>
#include <string>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Runs a step for each block of the request, up to the first code that ends processing, and reports the progress.
class LoopNutzdaten final : public IProcessingStep, public Creatable<LoopNutzdaten> {
 public:
  explicit LoopNutzdaten(std::shared_ptr<INutzdatenProcessingStep> step);

  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;
  int countByName(const std::string& name) const override {
    return IProcessingStep::countByName(name) + step_->countByName(name);
  }

 private:
  std::shared_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace tamo::oxa2
