#include <algorithm>
#include <cstdint>

#include "rules/engine/RuntimeController.h"
#include "rules/engine/context/ValidierungsKontext.h"

namespace queltorules_30_0 {
namespace {

bool angegeben(WertStatus status) { return status == WertStatus::Angegeben; }
bool nichtAngegeben(WertStatus status) { return status != WertStatus::Angegeben; }
bool leer(WertStatus status) { return status == WertStatus::Leer; }
bool nichtLeer(WertStatus status) { return status != WertStatus::Leer; }

}  // namespace

Wahrheit RuntimeController::istLeer(const Kombination& kombination, const FeldListe& liste) const {
  return wenn(!leser_.kommtVor(kombination, liste, nichtLeer), WahrSolangeOffen);
}

Wahrheit RuntimeController::istEinesLeer(const Kombination& kombination, const FeldListe& liste) const {
  return wenn(leser_.kommtVor(kombination, liste, leer), WahrSolangeOffen);
}

Wahrheit RuntimeController::istAngegeben(const Kombination& kombination, const FeldListe& liste) const {
  return wenn(leser_.kommtVor(kombination, liste, angegeben));
}

Wahrheit RuntimeController::sindAlleAngegeben(const Kombination& kombination, const FeldListe& liste) const {
  return wenn(!leser_.kommtVor(kombination, liste, nichtAngegeben));
}

Wahrheit RuntimeController::istTeilweiseAngegeben(const Kombination& kombination, const FeldListe& liste) const {
  return istAngegeben(kombination, liste) == Falsch ? Falsch : istEinesLeer(kombination, liste);
}

Wahrheit RuntimeController::istNichtGenauEinesAngegeben(const Kombination& kombination, const FeldListe& liste) const {
  const Auszug auszug = leser_.lies(kombination, liste);
  if (auszug.angegeben.empty()) return wenn(!auszug.hatNichtAuswertbare, WahrSolangeOffen);
  return wenn(auszug.angegeben.size() > 1);
}

OXARationalNumber RuntimeController::getAnzahlAngegeben(const Kombination& kombination,
                                                        const FeldGruppen& gruppen) const {
  const auto istAngefragt = [this](const FeldAusdruck& feld) {
    return kontext_->istRelevanterFeldname(feld.getName());
  };
  std::int64_t summe = 0;
  bool offen = false;
  for (const auto& gruppe : gruppen) {
    if (leser_.istTeilvalidierung() && std::ranges::none_of(gruppe.felder, istAngefragt)) {
      return OXARationalNumber::nichtRelevant();
    }
    const auto anzahl = leser_.zaehleAngegebene(kombination, gruppe);
    if (!anzahl) return OXARationalNumber::nichtRelevant();
    summe += *anzahl;
    offen |= *anzahl < (gruppe.istFest ? 1 : gruppe.aussen.getBereich(kombination).getAnzahlKombinationen());
  }
  return OXARationalNumber(summe, false, offen, false);
}

}  // namespace queltorules_30_0
