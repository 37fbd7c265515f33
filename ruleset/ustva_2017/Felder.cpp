#include "ruleset/ustva_2017/Felder.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "rules/values/Text.h"

namespace tamo_ustva_2017 {
namespace {

std::string kennzahlVon(std::string_view element) {
  if (!element.starts_with("Kz") || element.find_first_not_of("0123456789", 2) != std::string_view::npos) return {};
  return "1,1," + std::string(element.substr(element.find_first_not_of('0', 2)));
}

/// Namesakes are numbered from 0 in table order, except that the advance return's comes last.
void nummeriereNamensvettern(std::vector<Feld>& alle) {
  std::map<std::string_view, std::vector<Feld*>> nachElement;
  for (Feld& feld : alle) nachElement[feld.zeile.element].push_back(&feld);
  for (auto& [element, vettern] : nachElement) {
    if (vettern.size() == 1) continue;
    std::stable_partition(vettern.begin(), vettern.end(),
                          [](const Feld* feld) { return feld->container != Container::Voranmeldung; });
    for (std::size_t i = 0; i < vettern.size(); ++i) vettern[i]->uniqueName += "_" + std::to_string(i);
  }
}

std::vector<Feld> leiteFelderAb() {
  std::vector<Feld> alle;
  for (const auto& [container, pfad, zeilen] : feldtabelle()) {
    for (const Feldzeile& zeile : zeilen) {
      alle.push_back({zeile, container, static_cast<int>(alle.size()), std::string(pfad) + "/" + zeile.element,
                      zeile.element, kennzahlVon(zeile.element)});
    }
  }
  nummeriereNamensvettern(alle);
  return alle;
}

}  // namespace

std::size_t Feld::ebenen() const { return queltorules_30_0::zaehleZeichen(pfad, '/'); }

const std::vector<Feld>& felder() {
  static const std::vector<Feld> alle = leiteFelderAb();
  return alle;
}

const Feld& findeFeld(Container container, std::string_view element) {
  for (const Feld& feld : felder()) {
    if (feld.container == container && feld.zeile.element == element) return feld;
  }
  throw std::logic_error(std::string("Die Feldtabelle kennt kein Feld ") + containerPfad(container) + "/" +
                         std::string(element));
}

const char* containerPfad(Container container) {
  const auto tabelle = feldtabelle();
  const auto abschnitt = std::ranges::find(tabelle, container, &Abschnitt::container);
  if (abschnitt == tabelle.end()) throw std::logic_error("Der Feldtabelle fehlt ein Container.");
  return abschnitt->pfad;
}

}  // namespace tamo_ustva_2017
