#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "rules/engine/RuntimeController.h"
#include "rules/engine/context/ValidierungsKontext.h"
#include "rules/values/Pfade.h"

namespace queltorules_30_0 {
namespace {

OXARationalNumber wachsend(std::int64_t zahl, bool kannGroesserWerden) {
  return OXARationalNumber(zahl, false, kannGroesserWerden, false);
}

bool umfasstMehrereUntersachbereiche(const IndexBereich& bereich) {
  return bereich.getAnzahlDimensionen() > 0 && bereich.getVon().front() < bereich.getBis().front();
}

}  // namespace

OXARationalNumber RuntimeController::getAnzahlWerte(const Kombination& kombination, const FeldListe& liste) const {
  const auto reichtUeberAnfrageHinaus = [&](const FeldAusdruck& referenz) {
    return !kontext_->istRelevanterFeldname(referenz.getName()) ||
           (kontext_->istNurEinzelneUntersachbereiche() &&
            umfasstMehrereUntersachbereiche(referenz.getBereich(kombination)));
  };
  if (leser_.istTeilvalidierung() && std::ranges::any_of(liste, reichtUeberAnfrageHinaus)) {
    return OXARationalNumber::nichtRelevant();
  }
  const Auszug auszug = leser_.liesBegrenzt(kombination, liste);
  if (auszug.hatNichtAuswertbare) return OXARationalNumber::nichtRelevant();
  return wachsend(std::ssize(auszug.angegeben), auszug.hatLeere);
}

OXARationalNumber RuntimeController::getAnzahlGleich(const Kombination& kombination, const FeldListe& liste,
                                                     const OXARationalNumber& zahl) const {
  const Auszug auszug = leser_.liesBegrenzt(kombination, liste);
  const auto alsZahl = [](const Auszug::Wert& wert) { return OXARationalNumber(wert.text); };
  return wachsend(std::ranges::count(auszug.angegeben, zahl, alsZahl), auszug.hatLeere);
}

OXARationalNumber RuntimeController::getAnzahlGleich(const Kombination& kombination, const FeldListe& liste,
                                                     std::string_view text) const {
  const Auszug auszug = leser_.liesBegrenzt(kombination, liste);
  return wachsend(std::ranges::count(auszug.angegeben, text, &Auszug::Wert::text), auszug.hatLeere);
}

OXARationalNumber RuntimeController::getHoechsteZeile(const Kombination& kombination, const FeldListe& liste) const {
  const Auszug auszug = leser_.lies(kombination, liste);
  if (auszug.hatNichtAuswertbare) return OXARationalNumber::nichtRelevant();
  int zeile = 0;
  for (const auto& wert : auszug.angegeben) zeile = std::max(zeile, letzterIndex(wert.feld));
  return wachsend(zeile, std::ranges::any_of(liste, [&](const FeldAusdruck& referenz) {
                    return referenz.getBereich(kombination).getBis().back() > zeile;
                  }));
}

OXARationalNumber RuntimeController::getMaxWert(const Kombination& kombination, const FeldListe& liste) const {
  return aggregiere(kombination, liste, BedingungsOperatorHelper::MaxWertCombiner());
}

OXARationalNumber RuntimeController::getMinWert(const Kombination& kombination, const FeldListe& liste) const {
  return aggregiere(kombination, liste, BedingungsOperatorHelper::MinWertCombiner());
}

OXARationalNumber RuntimeController::getSumme(const Kombination& kombination, const FeldListe& liste) const {
  return aggregiere(kombination, liste, BedingungsOperatorHelper::SummeCombiner());
}

OXARationalNumber RuntimeController::aggregiere(const Kombination& kombination, const FeldListe& liste,
                                                const BedingungsOperatorHelper::Combiner& combiner) const {
  const auto reichtUeberAnfrageHinaus = [&](const FeldAusdruck& referenz) {
    IndexBereich bereich = referenz.getBereich(kombination);
    return umfasstMehrereUntersachbereiche(bereich) && bereich.senkeBis(0, kontext_->getMaxIndexAnPosition(0)) &&
           !kontext_->istFuerAlleUntersachbereicheMarkiert(referenz.getName());
  };
  if (leser_.istTeilvalidierung() && std::ranges::any_of(liste, reichtUeberAnfrageHinaus)) {
    return OXARationalNumber::nichtRelevant();
  }
  const Auszug auszug = leser_.liesBegrenzt(kombination, liste);
  if (auszug.hatNichtAuswertbare) return OXARationalNumber::nichtRelevant();

  OXARationalNumber ergebnis{RationalNumber()};
  bool erster = true;
  bool offen = auszug.hatLeere;
  for (const auto& wert : auszug.angegeben) {
    offen |= wert.text.empty();  // a category that the value does not have
    if (wert.text.empty()) continue;
    ergebnis = combiner.kombiniere(ergebnis, OXARationalNumber(wert.text), erster);
    erster = false;
  }
  if (!offen) return ergebnis;
  return OXARationalNumber(ergebnis.getZahl(), false, erster || combiner.kannGroesserWerden(),
                           erster || combiner.kannKleinerWerden());
}

OXARationalNumber RuntimeController::getSummeDerProdukte(const Kombination& kombination, const FeldListe& liste) const {
  if (liste.size() != 2) throw std::runtime_error("Die Summe der Produkte braucht genau zwei Feldreferenzen.");
  FeldReferenz a(liste[0], kombination);
  FeldReferenz b(liste[1], kombination);
  bool gesenkt = false;
  for (IndexBereich* bereich : {&a.getBereich(), &b.getBereich()}) {
    const Kombination bis = bereich->getBis();
    leser_.senke(*bereich);
    gesenkt |= bereich->getBis() != bis;
  }
  std::int64_t ausgelassen = std::min(a.getBereich().getAnzahlKombinationen(), b.getBereich().getAnzahlKombinationen());
  // Only over equal ranges does the filter leave the two walks in step.
  if (a.getBereich().getVon() == b.getBereich().getVon() && a.getBereich().getBis() == b.getBereich().getBis()) {
    leser_.filtere(a.getBereich());
    leser_.filtere(b.getBereich());
  }

  OXARationalNumber summe{RationalNumber()};
  for (auto links = a.begin(), rechts = b.begin(); links.hatNaechsten() && rechts.hatNaechsten(); --ausgelassen) {
    const OXARationalNumber x = getZahl(links.naechster());
    const OXARationalNumber y = getZahl(rechts.naechster());
    if (x.istNichtPruefungsrelevant() || y.istNichtPruefungsrelevant()) return OXARationalNumber::nichtRelevant();
    summe = summe + x * y;
  }
  return gesenkt || ausgelassen > 0 ? OXARationalNumber(summe.getZahl(), false, true, true) : summe;
}

}  // namespace queltorules_30_0
