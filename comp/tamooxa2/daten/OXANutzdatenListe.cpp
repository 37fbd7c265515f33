#include "comp/tamooxa2/daten/OXANutzdatenListe.h"

#include <stdexcept>
#include <utility>

#include "comp/tamooxa2/logging/Log.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

void OXANutzdatenListe::add(std::shared_ptr<OXADaten> block) {
  rules::nichtNull(block.get(), "block");
  bloecke_.push_back(std::move(block));
}

void OXANutzdatenListe::dump(iface::IPluginLogger* logger) const {
  logTo(logger, iface::LogLevel::Info, "OXANutzdatenListe  Nutzdatenliste mit ", getAnzahl(), " Nutzdatensaetzen:");
  for (unsigned i = 0; i < getAnzahl(); ++i) {
    logTo(logger, iface::LogLevel::Debug, "OXANutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
    bloecke_[i]->dump(logger);
  }
}

const std::shared_ptr<OXADaten>& OXANutzdatenListe::block(unsigned index) const {
  if (index >= bloecke_.size()) throw std::out_of_range("invalid vector<T> subscript");
  return bloecke_[index];
}

}  // namespace tamo::oxa2
