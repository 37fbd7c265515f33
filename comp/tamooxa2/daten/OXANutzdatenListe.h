#pragma once

#include <memory>
#include <vector>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "host/api/INutzdaten.h"

namespace tamo::oxa2 {

/// The payload blocks of one request in the order of the envelope.
class OXANutzdatenListe final : public iface::INutzdaten {
 public:
  /// std::invalid_argument for null.
  void add(std::shared_ptr<OXADaten> block);

  unsigned getAnzahl() const { return static_cast<unsigned>(bloecke_.size()); }
  /// The list keeps the block; std::out_of_range past the end.
  OXADaten* get(unsigned index) { return block(index).get(); }
  const OXADaten* get(unsigned index) const { return block(index).get(); }

  void dump(iface::IPluginLogger* logger) const override;

 private:
  const std::shared_ptr<OXADaten>& block(unsigned index) const;

  std::vector<std::shared_ptr<OXADaten>> bloecke_;
};

}  // namespace tamo::oxa2
