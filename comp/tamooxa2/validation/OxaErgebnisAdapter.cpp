#include "comp/tamooxa2/validation/OxaErgebnisAdapter.h"

#include <limits>

#include "comp/tamooxa2/daten/OXAErklDaten.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {
namespace {

std::string untersachbereichAlsText(int untersachbereich) {
  if (untersachbereich == rules::KeinUntersachbereich) return {};
  // Since -2 means "none", the smallest int stands in for a sub-area that really has that number.
  return untersachbereich == std::numeric_limits<int>::min() ? "-2" : std::to_string(untersachbereich);
}

}  // namespace

OxaErgebnisAdapter::OxaErgebnisAdapter(const iface::IVorgangsdaten* vorgangsdaten, const OXADaten* block,
                                       VerarbeitungsErgebnis* ergebnis, bool feldnamenEindeutig)
    : feldnamenEindeutig_(feldnamenEindeutig),
      ignoriereTestIDNummer_(rules::nichtNull(vorgangsdaten, "vorgangsdaten")->ignoriereTestIDNummer()),
      block_(rules::nichtNull(block, "block")),
      ergebnis_(rules::nichtNull(ergebnis, "ergebnis")) {}

int OxaErgebnisAdapter::getAnzahlFehler(int fehlerart) const {
  if (fehlerart == rules::AuslassungsFehler) return anzahlAuslassungsFehler_;
  return fehlerart == rules::WertFehler ? anzahlWertFehler_ : 0;
}

void OxaErgebnisAdapter::addHinweis(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                                    const std::string& /*unbenutzt*/, const std::string& text, int /*fehlerart*/) {
  if (ergebnis_->hatPlatzFuerHinweis()) ergebnis_->addHinweis(erzeugeMeldung(regelName, id, feld, text));
  ++anzahlHinweise_;
}

void OxaErgebnisAdapter::addFehler(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                                   const std::string& /*unbenutzt*/, const std::string& text, int fehlerart) {
  if (ignoriereTestIDNummer_ && id == "testIDNummer") return;
  if (ergebnis_->hatPlatzFuerFehler()) ergebnis_->addFehler(erzeugeMeldung(regelName, id, feld, text));
  if (fehlerart == rules::AuslassungsFehler) ++anzahlAuslassungsFehler_;
  if (fehlerart == rules::WertFehler) ++anzahlWertFehler_;
}

PruefMeldung OxaErgebnisAdapter::erzeugeMeldung(const std::string& regelName, const std::string& id,
                                                const rules::IIdentifier& feld, const std::string& text) const {
  PruefMeldung meldung;
  meldung.nutzdatenticket = block_->getNutzdatenTicket();
  meldung.feldidentifikator = feldnamenEindeutig_ ? getFeldname(feld) : feld.getName();
  if (const auto& indizes = feld.getIndizes(); !indizes.empty()) {
    meldung.mehrfachzeilenindex = std::to_string(indizes.back());
    meldung.lfdNrVordruck = std::to_string(indizes.front());
  }
  meldung.untersachbereich = untersachbereichAlsText(feld.getUntersachbereich());
  if (const auto* erklaerung = dynamic_cast<const OXAErklDaten*>(block_)) {
    meldung.privateKennnummer = erklaerung->getPrivateKennnummer(feld);
  }
  meldung.regelName = regelName;
  meldung.fachlicheId = id;
  meldung.text = text;
  return meldung;
}

}  // namespace tamo::oxa2
