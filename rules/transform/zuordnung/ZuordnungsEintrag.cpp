/*
 * Narrows an alternative's source instances to those with values, then turns one source unit at a
 * time into assignments. filtereKombination has to run on the entries of a run before
 * bearbeiteEinheit, because the first instance left supplies group numbers and is compared with
 * the smallest one of the run. The values come from a Wertuebertragung, and the assignments go
 * into the collection that the entries share through Lauf.
 */
#include "rules/transform/zuordnung/ZuordnungsEintrag.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules/transform/zuordnung/Wertuebertragung.h"

namespace queltorules_30_0 {

// Compares field names alone and reads the instance from the index at the unit's counting
// position. Units without targets in this alternative are passed over, so their values keep no
// instance alive.
std::set<int> ZuordnungsEintrag::belegteInstanzen(const Feldwerte& quellWerte, bool ersteInstanz) const {
  std::set<int> instanzen;
  for (std::size_t einheit = 0; einheit < gruppe_.quellEinheiten.size(); ++einheit) {
    if (alternative_.at(einheit).ziele.empty()) continue;
    if ((gruppe_.wiederholungsarten.at(einheit) == Wiederholungsart::ErsteInstanz) != ersteInstanz) continue;
    for (const auto& [feld, wert] : quellWerte) {
      if (std::ranges::count(gruppe_.quellEinheiten[einheit], feld.getName(), &IdentifierImpl::getName) == 0) continue;
      instanzen.insert(feld.getIndizes().at(gruppe_.indexPositionen.at(einheit)));
    }
  }
  return instanzen;
}

void ZuordnungsEintrag::filtereKombination(const Feldwerte& quellWerte) {
  std::set<int> belegt = belegteInstanzen(quellWerte, false);
  // ErsteInstanz units count just when no other unit has a value, and then with their lowest
  // instance alone. Given {1, 2, 3}, values of other units at 1 and 3 leave {1, 3}; values at 2
  // and 3 in ErsteInstanz units alone leave {2}.
  if (belegt.empty()) {
    const std::set<int> ersatz = belegteInstanzen(quellWerte, true);
    if (!ersatz.empty()) belegt.insert(*ersatz.begin());
  }
  std::erase_if(kombination_, [&belegt](int instanz) { return !belegt.contains(instanz); });
}

std::vector<IdentifierImpl> ZuordnungsEintrag::inInstanzen(std::size_t einheit,
                                                           const std::vector<std::int32_t>& instanzen) const {
  std::vector<IdentifierImpl> felder;
  for (const int instanz : instanzen) {
    kopiereMitIndex(gruppe_.quellEinheiten[einheit], instanz, gruppe_.indexPositionen.at(einheit), felder);
  }
  return felder;
}

void ZuordnungsEintrag::bearbeiteEinheit(std::size_t einheit, const Lauf& lauf) const {
  const std::vector<IdentifierImpl>& felder = gruppe_.quellEinheiten.at(einheit);
  const ZielEinheit& ziele = alternative_.at(einheit);
  if (kombination_.empty() || ziele.ziele.empty()) return;

  const Wiederholungsart wiederholung = gruppe_.wiederholungsarten.at(einheit);
  Kombinationsart art = felder.size() > 1 ? Kombinationsart::Verketten : Kombinationsart::ErsterWert;
  if (wiederholung == Wiederholungsart::Summe) art = Kombinationsart::Summieren;
  const Wertuebertragung uebertragung{*gruppe_.quellMeta, *gruppe_.zielMeta, lauf.quellWerte, lauf.zielWerte,
                                      zielIndex_};
  const auto ordneZu = [&](const std::vector<IdentifierImpl>& quellen, int instanz, bool mitWert = true) {
    const std::vector<IdentifierImpl> keine;
    lauf.sammlung.erzeugeZuordnung(quellen, uebertragung.uebertrageWert(mitWert ? quellen : keine, ziele, art),
                                   ziele.benutzerEntscheidet, instanz);
  };

  const int erste = kombination_.front();
  const bool ersteDesLaufs = erste == lauf.kleinsterErsterIndex;
  switch (wiederholung) {
    case Wiederholungsart::ErsteInstanz:
      ordneZu(inInstanzen(einheit, {erste}), erste);
      return;
    case Wiederholungsart::JedeInstanz:
      for (const int instanz : kombination_) ordneZu(inInstanzen(einheit, {instanz}), instanz);
      return;
    case Wiederholungsart::FestJeInstanz:
      // An assignment without a value still names its sources, but the transfer gets an empty
      // source list. With {1, 2, 3}, a run starting at 1 and mitErstemWert false, instance 1 is
      // transferred from its fields, 2 and 3 from none.
      ordneZu(felder, erste, gruppe_.mitErstemWert || ersteDesLaufs);
      for (const int instanz : kombination_) {
        if (instanz != erste) ordneZu(felder, instanz, gruppe_.mitErstemWert);
      }
      return;
    case Wiederholungsart::FestEinmal:
      if (ersteDesLaufs) ordneZu(felder, erste);
      return;
    case Wiederholungsart::Summe:
      ordneZu(inInstanzen(einheit, kombination_), erste);
      return;
  }
  // Reached when the stored number matches none of the enumerators.
  throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(static_cast<int>(wiederholung)));
}

}  // namespace queltorules_30_0
