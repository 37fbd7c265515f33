#include "ruleset/ustva_2017/Pflichtlisten.h"

#include <algorithm>

#include "rules/values/Pfade.h"
#include "rules/values/Text.h"
#include "ruleset/ustva_2017/Felder.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

struct Listen {
  Pflichtliste listeVordruckPflichtfelder;
  Pflichtliste listeVordruckPflichtmengen;
  Pflichtliste listeAdditivPflichtfelder;
  Pflichtliste listeAdditivPflichtmengen;
};

Listen& listen() {
  static Listen alle;
  return alle;
}

}  // namespace

FeldIndexListe parseFeldIndexListe(const std::string& text) {
  FeldIndexListe liste;
  for (const std::string& teil : split(text, ';')) {
    if (!teil.empty()) liste.push_back(parseFeldIndexAngabe(teil));
  }
  return liste;
}

void fuegeVordruckPflichtfeldHinzu(const IMetaDatenartVZApp* meta, const std::string& bereich,
                                   const std::string& containerName, const FeldIndexListe& liste) {
  listen().listeVordruckPflichtfelder.emplace_back(meta, liste, containerName, bereich);
}

void fuegeAdditivPflichtfeldHinzu(const IMetaDatenartVZApp* meta, const std::string& bereich1,
                                  const std::string& bereich2, const FeldIndexListe& liste1,
                                  const FeldIndexListe& liste2) {
  listen().listeAdditivPflichtfelder.emplace_back(meta, liste1, liste2, bereich1, bereich2);
}

const Pflichtliste* getVordruckPflichtfelder(const IMetaDatenartVZApp* meta) {
  FeldIndexListe liste;
  for (const Feld& feld : felder()) {
    if (feld.zeile.angabe == Pflicht) liste.push_back({feld.uniqueName, std::vector<int>(feld.ebenen(), 1)});
  }
  std::ranges::sort(liste, {}, &FeldIndexAngabe::name);
  fuegeVordruckPflichtfeldHinzu(meta, "0-0", letzterPfadteil(containerPfad(Container::Anmeldungssteuern)), liste);
  return &listen().listeVordruckPflichtfelder;
}

const Pflichtliste* getVordruckPflichtmengen(const IMetaDatenartVZApp* /*meta*/) {
  return &listen().listeVordruckPflichtmengen;
}

const Pflichtliste* getAdditivPflichtfelder(const IMetaDatenartVZApp* /*meta*/) {
  return &listen().listeAdditivPflichtfelder;
}

const Pflichtliste* getAdditivPflichtmengen(const IMetaDatenartVZApp* /*meta*/) {
  return &listen().listeAdditivPflichtmengen;
}

}  // namespace tamo_ustva_2017
