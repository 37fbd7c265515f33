/*
 * Collects assignments by group number, merges those that add up to one target, and passes on the
 * groups with something to propose. Merging replaces entries inside the stored groups, so it
 * belongs after the last erzeugeZuordnung and before uebergib, which empties the collection.
 */
#include "rules/transform/zuordnung/Zuordnungssammlung.h"

#include <algorithm>
#include <utility>

#include "rules/transform/zuordnung/Feldwerte.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

// Looks at the first source field alone, which is also the one whose name the execution passes in
// for a Summe unit.
bool istSummand(const IMetaZuordnung& zuordnung, const std::string& quellName) {
  const Quellfelder& quellen = getQuelleinheit(zuordnung);
  return !quellen.empty() && quellen.front()->getName() == quellName && getZieleinheit(zuordnung).size() == 1;
}

const IIdentifier& erstesZiel(const IMetaZuordnung& zuordnung) { return *getZieleinheit(zuordnung).at(0).first.at(0); }

/// Throws the std::runtime_error with which the field rejects the sum.
void pruefeSummenwert(const IMetaFeld& feld, const std::string& summe) {
  feld.getWertParams(IMetaFeld::KEY_Validierung, {summe});
}

bool schlaegtWertVor(const std::unique_ptr<const IMetaZuordnung>& zuordnung) {
  return std::ranges::any_of(getZieleinheit(*zuordnung), [](const auto& ziel) { return !istNull(ziel.second); });
}

}  // namespace

void Zuordnungssammlung::erzeugeZuordnung(std::vector<IdentifierImpl> quelle, std::vector<Vorschlag> ziel,
                                          bool benutzerEntscheidet, int gruppe) {
  gruppen_[gruppe].push_back(
      std::make_unique<MetaZuordnung>(std::move(quelle), std::move(ziel), benutzerEntscheidet, gruppe));
}

void Zuordnungssammlung::fasseSummenZusammen(const std::string& quellName) {
  // Holds pointers to slots inside gruppen_. They stay valid because no group grows or shrinks
  // until the empty slots are erased at the end.
  std::map<std::string, std::vector<Zuordnung*>> nachZiel;
  for (auto& [nummer, gruppe] : gruppen_) {
    for (Zuordnung& zuordnung : gruppe) {
      if (istSummand(*zuordnung, quellName)) nachZiel[erstesZiel(*zuordnung).getName()].push_back(&zuordnung);
    }
  }
  for (const auto& [zielName, summanden] : nachZiel) {
    if (summanden.size() < 2) continue;
    // The sum is built before the summands are released, since it reads their sources and values.
    // With targets A, B, A, the first slot receives the sum for A, the third is erased, and B
    // stays as it is with its single summand.
    Zuordnung summe = erzeugeSummenzuordnung(summanden);
    for (Zuordnung* summand : summanden) summand->reset();
    *summanden.front() = std::move(summe);
  }
  for (auto& [nummer, gruppe] : gruppen_) std::erase(gruppe, nullptr);
}

Zuordnungssammlung::Zuordnung Zuordnungssammlung::erzeugeSummenzuordnung(
    const std::vector<Zuordnung*>& summanden) const {
  std::map<int, const IIdentifier*> quelleJeInstanz;
  std::vector<std::string> werte;
  for (const Zuordnung* summand : summanden) {
    for (const IIdentifier* quelle : getQuelleinheit(**summand)) {
      // Keeps the first source field found for an instance number, so further fields of the same
      // instance add no source to the sum. The map also puts the sources in ascending order.
      quelleJeInstanz.try_emplace(getGroessterIndex(*quelle), quelle);
    }
    werte.push_back(getZieleinheit(**summand).front().second);
  }
  std::vector<IdentifierImpl> quellen;
  quellen.reserve(quelleJeInstanz.size());
  for (const auto& [instanz, quelle] : quelleJeInstanz) quellen.emplace_back(*quelle);

  const IMetaZuordnung& erster = **summanden.front();
  const IMetaFeld& zielFeld = verlangeMetaFeld(erstesZiel(erster).getName(), zielMeta_);
  const Vorschlag summe{{IdentifierImpl(erstesZiel(erster))}, summiereZahlTexte(zielFeld, werte)};
  pruefeSummenwert(zielFeld, summe.wert);
  // The sum takes over the group number of the first summand, in whose slot it will be stored, and
  // does not leave the decision to the user, whatever the summands said.
  return std::make_unique<MetaZuordnung>(std::move(quellen), std::vector{summe}, false,
                                         metaWert<long>(erster, IMetaZuordnung::KEY_GruppenIDFuerNaechsteFreie));
}

void Zuordnungssammlung::uebergib(std::vector<const IMetaZuordnung*>& ergebnis) {
  for (auto& [nummer, gruppe] : std::exchange(gruppen_, {})) {
    // One proposed value is enough to pass on the whole group, including its assignments without
    // values. Skipped groups are destroyed with the exchanged map.
    if (std::ranges::none_of(gruppe, schlaegtWertVor)) continue;
    for (Zuordnung& zuordnung : gruppe) {
      // The place in the list is made before ownership is released; if growing the list throws,
      // the unique_ptr still owns the assignment.
      ergebnis.emplace_back();
      ergebnis.back() = zuordnung.release();
    }
  }
}

}  // namespace queltorules_30_0
