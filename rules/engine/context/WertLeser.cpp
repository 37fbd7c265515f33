#include "rules/engine/context/WertLeser.h"

#include <algorithm>
#include <limits>

#include "rules/engine/context/ValidierungsKontext.h"

namespace queltorules_30_0 {

bool WertLeser::istAuswertbar(const IdentifierImpl& feld) const {
  return !kontext_.istFehlerhaft(feld) && (!istTeilvalidierung() || kontext_.istRelevant(feld));
}

WertStatus WertLeser::wertStatus(FeldSchluessel feld) const {
  if (!istAuswertbar(feld.feld)) return WertStatus::NichtAuswertbar;
  return kontext_.hatWert(feld) ? WertStatus::Angegeben : WertStatus::Leer;
}

bool WertLeser::kommtVor(const Kombination& kombination, const FeldListe& liste, bool (*gesucht)(WertStatus)) const {
  return std::ranges::any_of(liste, [&](const FeldAusdruck& ausdruck) {
    return ausdruck.istFest() ? gesucht(wertStatus(ausdruck.getFestenSchluessel()))
                              : kommtVor(FeldReferenz(ausdruck, kombination), gesucht);
  });
}

bool WertLeser::kommtVor(FeldReferenz referenz, bool (*gesucht)(WertStatus)) const {
  // Only valid values shape bounds and filter: what these leave out is empty or erroneous.
  if (gesucht(WertStatus::NichtAuswertbar) &&
      kontext_.hatFehlerhaftenWertIn(referenz.getName(), referenz.getBereich())) {
    return true;
  }
  if (!gesucht(WertStatus::Leer)) begrenze(referenz.getBereich());
  for (auto felder = referenz.begin(); felder.hatNaechsten();) {
    if (gesucht(wertStatus(felder.naechster()))) return true;
  }
  return false;
}

std::optional<std::int64_t> WertLeser::zaehleAngegebene(const Kombination& kombination,
                                                        const FeldGruppe& gruppe) const {
  if (gruppe.istFest) {
    for (const auto& ausdruck : gruppe.felder) {
      const WertStatus status = wertStatus(ausdruck.getFestenSchluessel());
      if (status == WertStatus::NichtAuswertbar) return std::nullopt;
      if (status == WertStatus::Angegeben) return 1;
    }
    return 0;
  }

  IndexBereich aussen = gruppe.aussen.getBereich(kombination);
  std::vector<FeldReferenz> referenzen;
  // The outer range mostly ends at a container, which the largest row number must not bound.
  std::size_t zeilenPosition = std::numeric_limits<std::size_t>::max();
  for (const auto& ausdruck : gruppe.felder) {
    FeldReferenz& referenz = referenzen.emplace_back(ausdruck, kombination);
    referenz.fixiere(aussen.getVon());
    begrenze(referenz.getBereich());
    zeilenPosition = std::min(zeilenPosition, referenz.getBereich().getAnzahlDimensionen() - 1);
  }
  kontext_.getGrenzen().begrenze(aussen, zeilenPosition, indexMaske_);
  filtere(aussen);
  return zaehleAngegebene({aussen, std::move(referenzen)});
}

std::optional<std::int64_t> WertLeser::zaehleAngegebene(FeldReferenzListenIterator felder) const {
  std::int64_t anzahl = 0;
  while (felder.hatNaechsten()) {
    const WertStatus status = wertStatus(felder.naechster());
    if (status == WertStatus::NichtAuswertbar) return std::nullopt;
    if (status == WertStatus::Leer) continue;
    ++anzahl;
    felder.ueberspringeKombination();
  }
  return anzahl;
}

Auszug WertLeser::liesBegrenzt(const Kombination& kombination, const FeldListe& liste) const {
  Auszug auszug;
  for (const auto& ausdruck : liste) {
    FeldReferenz referenz(ausdruck, kombination);
    std::int64_t ausgelassen = referenz.getBereich().getAnzahlKombinationen();
    begrenze(referenz.getBereich());
    for (auto felder = referenz.begin(); felder.hatNaechsten(); --ausgelassen) {
      IdentifierImpl feld = felder.naechster();
      const WertStatus status = wertStatus(feld);
      auszug.hatLeere |= status == WertStatus::Leer;
      auszug.hatNichtAuswertbare |= status == WertStatus::NichtAuswertbar;
      if (status == WertStatus::Angegeben) {
        auszug.angegeben.push_back({kontext_.loeseAuf(feld), kontext_.getWert(feld)});
      }
    }
    auszug.hatLeere |= ausgelassen > 0;
  }
  return auszug;
}

Auszug WertLeser::lies(const Kombination& kombination, const FeldListe& liste) const {
  Auszug auszug = liesBegrenzt(kombination, liste);
  auszug.hatNichtAuswertbare |= std::ranges::any_of(liste, [&](const FeldAusdruck& ausdruck) {
    return kontext_.hatFehlerhaftenWertIn(ausdruck.getName(), ausdruck.getBereich(kombination));
  });
  return auszug;
}

void WertLeser::senke(IndexBereich& bereich) const {
  kontext_.getGrenzen().begrenze(bereich, bereich.getAnzahlDimensionen() - 1, indexMaske_);
}

void WertLeser::filtere(IndexBereich& bereich) const {
  if (!bereich.istZuGross()) return;
  // No stored value has IndexAusSchluessel among its indices, so at that level any instance must do.
  const Kombination& von = bereich.getVon();
  const auto offen = std::find(von.begin() + 1, von.end(), IndexAusSchluessel);
  bereich.setFilter(&kontext_.getIndexFilter(),
                    offen == von.end() ? IndexFilter::kExakt : static_cast<int>(offen - von.begin()) - 1);
}

void WertLeser::begrenze(IndexBereich& bereich) const {
  senke(bereich);
  filtere(bereich);
}

}  // namespace queltorules_30_0
