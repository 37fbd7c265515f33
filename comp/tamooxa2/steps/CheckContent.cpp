#include "comp/tamooxa2/steps/CheckContent.h"

#include <algorithm>
#include <utility>

#include "comp/tamooxa2/logging/Log.h"
#include "util/Strings.h"

namespace tamo::oxa2 {

CheckContent::CheckContent(std::string name, OXADaten::Accessor accessor, const std::string& erlaubteWerte,
                           int fachlicheFehlerId, std::string meldung)
    : name_(std::move(name)),
      accessor_(accessor),
      erlaubteWerte_(util::split(erlaubteWerte, ",:;")),
      fachlicheFehlerId_(fachlicheFehlerId),
      meldung_(std::move(meldung)) {}

CheckContent::CheckContent(std::string name, OXADaten::Accessor accessor, const std::string& erlaubteWerte,
                           int fehlercode)
    : CheckContent(std::move(name), accessor, erlaubteWerte, 0, {}) {
  fehlercode_ = fehlercode;
}

int CheckContent::process(iface::IVorgangsdaten* /*vorgangsdaten*/, OXADaten* block,
                          const ProcessingContext& /*kontext*/, VerarbeitungsErgebnis& ergebnis) {
  const std::string wert = util::trim((block->*accessor_)());
  if (std::ranges::find(erlaubteWerte_, wert) != erlaubteWerte_.end()) return iface::ResultCode::Ok;

  if (isLogEnabled(iface::LogLevel::Error))
    logError('"', name_, "\" ist nicht ", util::joinAlternatives(erlaubteWerte_));
  if (fehlercode_ == iface::ResultCode::PlausibilityErrors) {
    ergebnis.addFehlerMeldung(block->getNutzdatenTicket(), fachlicheFehlerId_, meldung_);
  }
  return fehlercode_;
}

}  // namespace tamo::oxa2
