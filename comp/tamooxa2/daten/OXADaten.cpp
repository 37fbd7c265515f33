/*
 * Keeps a block's values in a map whose keys point to identifiers in the pool, ordered by content
 * and not by address. Writing interns the identifier first; reading goes through suche, which
 * needs no copy of it.
 */
#include "comp/tamooxa2/daten/OXADaten.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "comp/tamooxa2/logging/Log.h"

namespace tamo::oxa2 {
namespace {

struct Indexliste {
  const std::vector<int>& indizes;
};

std::ostream& operator<<(std::ostream& aus, const Indexliste& liste) {
  const char* trenner = "";
  // The first pass prints an empty separator and leaves ", " for the next ones: 1 and 2 give "1,
  // 2".
  for (const int index : liste.indizes) aus << std::exchange(trenner, ", ") << index;
  return aus;
}

}  // namespace

OXADaten::OXADaten(std::string basisPfad, std::shared_ptr<IdentifierPool> pool)
    : pool_(pool ? std::move(pool) : std::make_shared<IdentifierPool>()) {
  kopf_.basisPfad = std::move(basisPfad);
}

// A missing field and an empty value look the same here; findWert tells them apart.
std::string OXADaten::getWert(const rules::IIdentifier& feld) const {
  const auto eintrag = suche(feld);
  return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string OXADaten::getXPath(const rules::IIdentifier& feld) const { return kopf_.basisPfad + bildeXPath(feld); }

OXADatenIterator* OXADaten::getIterator() const { return new OXADatenIterator(werte_.begin(), werte_.end()); }

void OXADaten::setWert(const rules::IIdentifier& feld, const std::string& wert) {
  // The block shares ownership of the pool, so the key stays valid. Too few indices throw while
  // interning, before the map changes.
  werte_.insert_or_assign(pool_->intern(feld), wert);
}

void OXADaten::dump(iface::IPluginLogger* logger) const {
  logTo(logger, iface::LogLevel::Debug, "OXADaten  Nutzdaten mit ", werte_.size(), " Feldern.");
  for (const auto& [feld, wert] : werte_) {
    logTo(logger, iface::LogLevel::Debug, "OXADaten  ", feld->getName(), " (", Indexliste{feld->getIndizes()},
          "), Usb: ", feld->getUntersachbereich(), ", Index Lieferung: ", feld->getKontext());
  }
}

std::unique_ptr<OXADatenIterator> OXADaten::getIteratorAb(const rules::IIdentifier& feld) const {
  const auto eintrag = suche(feld);
  return eintrag == werte_.end() ? nullptr : std::make_unique<OXADatenIterator>(eintrag, werte_.end());
}

// Two blocks may use different pools, so the identifiers are compared and not their addresses.
// Both maps have the same order, which lets one pass in step suffice.
bool OXADaten::operator==(const OXADaten& other) const {
  return kopf_ == other.kopf_ && std::ranges::equal(werte_, other.werte_, [](const auto& a, const auto& b) {
           return a.first->equals(*b.first) && a.second == b.second;
         });
}

Feldwerte::const_iterator OXADaten::suche(const rules::IIdentifier& feld) const {
  // Without this check, a lookup with too few indices would pass for a missing value.
  OXAIdentifier::pruefeIndizes(feld.getIndizes());
  return werte_.find(IdentifierSicht(feld));
}

}  // namespace tamo::oxa2
