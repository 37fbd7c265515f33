#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "host/api/IPrintDatenIterator.h"
#include "rules/values/IDaten.h"

namespace tamo::oxa2 {

/// The values of a block. The keys belong to its IdentifierPool.
using Feldwerte = std::map<const OXAIdentifier*, std::string, OXAIdentifierOrdnung>;

/// Walks a block's values in the order of their identifiers. The block must outlive it unchanged. Reading or moving
/// past the end throws std::out_of_range.
class OXADatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
 public:
  OXADatenIterator(Feldwerte::const_iterator anfang, Feldwerte::const_iterator ende) : aktuell_(anfang), ende_(ende) {}

  bool istGueltig() const override { return aktuell_ != ende_; }
  void weiterschalten() override { aktuell_ = std::next(gueltigerEintrag()); }
  const OXAIdentifier& getIdentifier() const override { return *gueltigerEintrag()->first; }
  std::string getWert() const override { return gueltigerEintrag()->second; }

 private:
  Feldwerte::const_iterator gueltigerEintrag() const {
    if (!istGueltig()) throw std::out_of_range("Der Daten-Iterator steht hinter dem letzten Wert");
    return aktuell_;
  }

  Feldwerte::const_iterator aktuell_;
  Feldwerte::const_iterator ende_;
};

}  // namespace tamo::oxa2
