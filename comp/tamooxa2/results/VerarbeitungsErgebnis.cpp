#include "comp/tamooxa2/results/VerarbeitungsErgebnis.h"

#include <stdexcept>
#include <utility>

namespace tamo::oxa2 {
namespace {

const PruefMeldung& meldungAus(const std::vector<PruefMeldung>& meldungen, unsigned index) {
  if (index >= meldungen.size()) throw std::out_of_range("invalid vector<T> subscript");
  return meldungen[index];
}

}  // namespace

void VerarbeitungsErgebnis::addFehler(PruefMeldung meldung) {
  if (hatPlatzFuerFehler()) fehler_.push_back(std::move(meldung));
}

void VerarbeitungsErgebnis::addHinweis(PruefMeldung meldung) {
  if (hatPlatzFuerHinweis()) hinweise_.push_back(std::move(meldung));
}

void VerarbeitungsErgebnis::addFehlerMeldung(const std::string& nutzdatenticket, int fachlicheFehlerId,
                                             const std::string& text) {
  PruefMeldung meldung;
  meldung.nutzdatenticket = nutzdatenticket;
  meldung.fachlicheId = std::to_string(fachlicheFehlerId);
  meldung.text = text;
  addFehler(std::move(meldung));
}

void VerarbeitungsErgebnis::begrenze(unsigned maxFehler, unsigned maxHinweise) {
  maxFehler_ = maxFehler;
  maxHinweise_ = maxHinweise;
}

const PruefMeldung& VerarbeitungsErgebnis::getFehler(unsigned index) const { return meldungAus(fehler_, index); }

const PruefMeldung& VerarbeitungsErgebnis::getHinweis(unsigned index) const { return meldungAus(hinweise_, index); }

}  // namespace tamo::oxa2
