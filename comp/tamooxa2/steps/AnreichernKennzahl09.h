#pragma once

#include <utility>

#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "comp/tamooxa2/pipeline/IProcessingStep.h"

namespace tamo::oxa2 {

/// Kz09 is the software maker's id of five characters, alone or as the first of six pieces between stars: maker,
/// adviser's name, profession, area code and telephone number, and the client's name. The step compares the id with
/// that of the request and copies the other pieces into the fields of adviser and client that the filing left out.
/// A value of any other shape is only logged.
class AnreichernKennzahl09 final : public INutzdatenProcessingStep, public Creatable<AnreichernKennzahl09> {
 public:
  explicit AnreichernKennzahl09(OXAIdentifier kennzahl09) : kennzahl09_(std::move(kennzahl09)) {}

  int process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
              VerarbeitungsErgebnis& ergebnis) override;

 private:
  OXAIdentifier kennzahl09_;
};

}  // namespace tamo::oxa2
