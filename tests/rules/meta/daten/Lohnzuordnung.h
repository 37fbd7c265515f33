#pragma once

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/engine/IQRValidator.h"
#include "rules/transform/zuordnung/ZuordnungsGruppe.h"
#include "rules/transform/zuordnung/Zuordnungskontext.h"
#include "tests/rules/meta/daten/Lohndatenarten.h"

namespace queltorules_30_0::lohn {

/// The context of the assignment from pay slip to declaration; each test brings its own groups.
struct Lohnzuordnung : testing::Test, Zuordnungskontext, IQRValidator {
  /// Adds a group without units, for which the context answers these instances by alternative, and the target index 7.
  ZuordnungsGruppe& neueGruppe(const std::map<int, std::vector<int>>& instanzen) {
    ZuordnungsGruppe& gruppe = gruppen.emplace_back();
    gruppe.schluessel = std::to_string(gruppen.size());
    gruppe.quellMeta = &quelle;
    gruppe.zielMeta = &ziel;
    gruppe.alternativen.resize(instanzen.size());
    kombinationen[gruppe.schluessel] = {7, instanzen};
    return gruppe;
  }

  /// Adds a unit to the latest group, with the same targets in every alternative.
  void neueEinheit(const Texte& felder, Wiederholungsart art, const ZielEinheit& ziele) {
    ZuordnungsGruppe& gruppe = gruppen.back();
    auto& einheit = gruppe.quellEinheiten.emplace_back();
    for (const std::string& name : felder) einheit.push_back(id(name));
    gruppe.wiederholungsarten.push_back(art);
    gruppe.indexPositionen.push_back(1);
    for (auto& alternative : gruppe.alternativen) alternative.push_back(ziele);
  }

  static ZuordnungsZiel nach(const std::string& name, const char* konvertierung = "NONE") {
    return {{id(name)}, {parseKonvertierungsart(konvertierung), "", false}, false, false, {}, false};
  }

  IndexKombinationen getIndexKombinationen(const std::string& schluessel, const Feldwerte&, const Feldwerte&) override {
    return kombinationen.at(schluessel);
  }
  std::vector<ZuordnungsGruppe*> getZuordnungsgruppen() override {
    std::vector<ZuordnungsGruppe*> zeiger;
    for (ZuordnungsGruppe& gruppe : gruppen) zeiger.push_back(&gruppe);
    return zeiger;
  }
  IMetaDatenartVZApp* getQuellMeta() override { return &quelle; }
  IQRValidator* getQuellValidator() override { return this; }

  /// Reports every name as a value error with that name as its id.
  void checkAll(IDaten* werte, const Applikationsbedingungen&, IErgebnis* ergebnis, const ValidierungsModus&,
                ILogger*) override {
    const IdentifierImpl name = id("/Q/Name:1.1");
    if (werte->getWert(name).empty()) return;
    ergebnis->addFehler("formalePruefung", werte->getWert(name), name, "", WertFehler, {}, {}, {});
  }
  void check(IDaten*, const IdentifierMenge&, const Applikationsbedingungen&, IErgebnis*, const ValidierungsModus&,
             ILogger*) override {
    throw std::logic_error("not needed");
  }
  IMetaDatenartVZApp* getMeta() override { return &quelle; }
  boost::any getWert(const std::string&) const override { throw std::logic_error("not needed"); }

  MetaDatenartVZApp ziel = erklaerung();
  MetaDatenartVZApp quelle{{.datenart = "Lohnzettel", .vz = 2017, .dezimaltrenner = ','}, &ziel, this, kQuelltabellen};
  std::list<ZuordnungsGruppe> gruppen;
  std::map<std::string, IndexKombinationen> kombinationen;
};

}  // namespace queltorules_30_0::lohn
