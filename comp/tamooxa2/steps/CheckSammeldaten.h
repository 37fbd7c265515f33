#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Compares the first block of a request with each further one.
class CheckSammeldaten final : public IProcessingStep, public Creatable<CheckSammeldaten> {
 public:
  explicit CheckSammeldaten(std::shared_ptr<INutzdatenComparison> comparison);

  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;
  int countByName(const std::string& name) const override {
    return IProcessingStep::countByName(name) + comparison_->countByName(name);
  }

 private:
  std::shared_ptr<INutzdatenComparison> comparison_;
};

/// Answers its code when one text of the two headers differs.
class CompareContent final : public INutzdatenComparison, public Creatable<CompareContent> {
 public:
  /// The name stands for the text in the log.
  CompareContent(std::string name, OXADaten::Accessor accessor, int fehlercode)
      : name_(std::move(name)), accessor_(accessor), fehlercode_(fehlercode) {}

  int compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) override;

 private:
  std::string name_;
  OXADaten::Accessor accessor_;
  int fehlercode_;
};

/// Answers its code when the two recipients lie in different states. A tax office without a number is only logged.
class CompareBundesland final : public INutzdatenComparison, public Creatable<CompareBundesland> {
 public:
  explicit CompareBundesland(int fehlercode) : fehlercode_(fehlercode) {}

  int compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) override;

 private:
  int fehlercode_;
};

}  // namespace tamo::oxa2
