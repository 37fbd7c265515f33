#pragma once

#include <string>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/TextMap.h"

namespace tamo::oxa2 {

/// Ends a request whose filing carries a field that only the plugin may insert. Each such field is logged.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep, public Creatable<CheckEingefuegtKennzeichen> {
 public:
  /// The meta model must outlive the step.
  explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp* meta);

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

 private:
  /// An unknown name gives false and a warning.
  bool istEingefuegt(const std::string& name);

  const rules::IMetaDatenartVZApp* meta_;
  rules::TextMap<bool> eingefuegt_;  // what the meta model has said so far, by field name
};

}  // namespace tamo::oxa2
