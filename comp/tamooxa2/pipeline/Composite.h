#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

/// A sequence of steps that is itself a step.
template <typename T>
class Composite : public T {
 public:
  /// std::invalid_argument for null.
  void add(std::shared_ptr<T> child) {
    rules::nichtNull(child.get(), "child");
    children_.push_back(std::move(child));
  }

  /// The composite itself is not counted.
  int countByName(const std::string& name) const override {
    int count = 0;
    for (const auto& child : children_) count += child->countByName(name);
    return count;
  }

 protected:
  /// Merges the codes that `run` gives for the children, up to the first that ends processing.
  template <typename Run>
  int runChildren(Run run) {
    int code = iface::ResultCode::Ok;
    for (const auto& child : children_) {
      code = mergeResultCodes(code, run(*child));
      if (!isOk(code)) break;
    }
    return code;
  }

 private:
  std::vector<std::shared_ptr<T>> children_;
};

class ProcessingSteps final : public Composite<IProcessingStep>, public Creatable<ProcessingSteps> {
 public:
  explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

  int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) override;

 private:
  std::string name_;
};

class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep>,
                                       public Creatable<NutzdatenProcessingSteps> {
 public:
  /// Without a name it logs neither start nor end.
  NutzdatenProcessingSteps() = default;
  explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

 private:
  std::string name_;
};

class NutzdatenComparisons final : public Composite<INutzdatenComparison>, public Creatable<NutzdatenComparisons> {
 public:
  explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

  int compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) override;

 private:
  std::string name_;
};

}  // namespace tamo::oxa2
