#include "rules/values/FeldReferenz.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace queltorules_30_0 {

FeldReferenz::FeldReferenz(const FeldAusdruck& ausdruck, const Kombination& kombination)
    : name_(ausdruck.getName()),
      bereich_(ausdruck.getBereich(kombination)),
      feldVerweis_(ausdruck.getVerweis(kombination)),
      zusatztext_(ausdruck.getZusatztext()) {
  if (bereich_.getAnzahlDimensionen() == 0) {
    throw std::runtime_error("Die Feldreferenz '" + name_ + "' hat keine Indexangaben.");
  }
}

FeldReferenz::FeldReferenz(const IdentifierImpl& feld, const Kombination& kombination)
    : name_(feld.getName()),
      bereich_(feld, kombination),
      feldVerweis_(feld.getVerweis()),
      zusatztext_(feld.getZusatztext()) {
  if (feldVerweis_.istFeld()) {
    feldVerweis_ = Verweis(FeldReferenz(*feldVerweis_.getIdentifier(), kombination).getIdentifier().clone());
  }
}

void FeldReferenz::fixiere(const Kombination& aussen) {
  for (std::size_t d = 0; d < std::min(aussen.size(), bereich_.getAnzahlDimensionen()); ++d) {
    bereich_.setVon(d, aussen[d]);
    bereich_.setBis(d, aussen[d]);
  }
}

FeldReferenzIterator FeldReferenz::begin() const { return FeldReferenzIterator(*this); }

FeldReferenzListenIterator::FeldReferenzListenIterator(const IndexBereich& aussen, std::vector<FeldReferenz> referenzen)
    : aussen_(aussen.begin()), referenzen_(std::move(referenzen)) {
  beginneKombination();
}

IdentifierImpl FeldReferenzListenIterator::naechster() {
  if (!innen_) return {"", {}, KeinUntersachbereich};
  IdentifierImpl feld = innen_->naechster();
  kombinationAngebrochen_ = true;
  if (innen_->hatNaechsten()) return feld;
  if (++referenz_ < referenzen_.size()) {
    innen_.emplace(referenzen_[referenz_]);
  } else {
    beginneKombination();
  }
  return feld;
}

void FeldReferenzListenIterator::ueberspringeKombination() {
  if (kombinationAngebrochen_) beginneKombination();
}

void FeldReferenzListenIterator::beginneKombination() {
  kombinationAngebrochen_ = false;
  referenz_ = 0;
  innen_.reset();
  if (referenzen_.empty() || !aussen_.hatNaechsten()) return;
  const Kombination kombination = aussen_.naechster();
  for (auto& referenz : referenzen_) referenz.fixiere(kombination);
  innen_.emplace(referenzen_.front());
}

}  // namespace queltorules_30_0
