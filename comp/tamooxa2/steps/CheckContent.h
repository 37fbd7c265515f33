#pragma once

#include <string>
#include <vector>

#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Checks that a text of a block's header, less white space around it, is one of the allowed values. Those are
/// given as one text, separated by ",", ":" or ";". The name stands for the text in the log.
class CheckContent final : public INutzdatenProcessingStep, public Creatable<CheckContent> {
 public:
  /// Another value is an error in the result document, and processing goes on.
  CheckContent(std::string name, OXADaten::Accessor accessor, const std::string& erlaubteWerte, int fachlicheFehlerId,
               std::string meldung);
  /// Another value is answered with that code.
  CheckContent(std::string name, OXADaten::Accessor accessor, const std::string& erlaubteWerte, int fehlercode);

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

 private:
  std::string name_;
  OXADaten::Accessor accessor_;
  std::vector<std::string> erlaubteWerte_;
  int fachlicheFehlerId_;
  std::string meldung_;
  int fehlercode_ = iface::ResultCode::PlausibilityErrors;
};

}  // namespace tamo::oxa2
