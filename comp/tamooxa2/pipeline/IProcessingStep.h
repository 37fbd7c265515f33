#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "comp/tamooxa2/pipeline/ProcessingContext.h"
#include "comp/tamooxa2/pipeline/ResultCodes.h"
#include "comp/tamooxa2/results/VerarbeitungsErgebnis.h"
#include "host/api/IVorgang.h"

namespace tamo::oxa2 {

/// 1 when the name is the fully qualified name of the type, else 0.
int countIfNamed(const std::type_info& type, const std::string& name);

// The three kinds of step answer a ResultCode. Their pointer arguments are borrowed and never null. countByName tells
// how many steps of the class with that fully qualified name this one is or holds.

/// A step over the whole request.
class IProcessingStep {
 public:
  virtual ~IProcessingStep() = default;

  virtual int process(iface::IVorgang* vorgang, const ProcessingContext& kontext, VerarbeitungsErgebnis& ergebnis) = 0;
  virtual int countByName(const std::string& name) const { return countIfNamed(typeid(*this), name); }
};

/// A step that runs once for each payload block.
class INutzdatenProcessingStep {
 public:
  virtual ~INutzdatenProcessingStep() = default;

  virtual int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
                      VerarbeitungsErgebnis& ergebnis) = 0;
  virtual int countByName(const std::string& name) const { return countIfNamed(typeid(*this), name); }
};

/// Tells whether two blocks may travel in one envelope.
class INutzdatenComparison {
 public:
  virtual ~INutzdatenComparison() = default;

  virtual int compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) = 0;
  virtual int countByName(const std::string& name) const { return countIfNamed(typeid(*this), name); }
};

/// Gives a step the factory `create`, which takes the arguments of any of its constructors.
template <typename Step>
struct Creatable {
  template <typename... Args>
  static std::shared_ptr<Step> create(Args&&... args) {
    return std::make_shared<Step>(std::forward<Args>(args)...);
  }
};

}  // namespace tamo::oxa2
