#include "ruleset/ustva_2017/Definitionen.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "ruleset/ustva_2017/Felder.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

MetaFeldDef definitionVon(const Feld& feld) {
  static constexpr std::uint32_t kAlleInstanzen = 0;
  const Feldzeile& zeile = feld.zeile;
  const bool pflicht = zeile.angabe == Pflicht;
  return {.nummer = feld.nummer,
          .vordruckPflichtAnzahl = pflicht ? 1U : 0U,
          .vordruckPflicht = &kAlleInstanzen,
          .pflichtAnzahl = pflicht ? 1U : 0U,
          .pflicht = &kAlleInstanzen,
          .uniqueName = feld.uniqueName.c_str(),
          .pfad = feld.pfad.c_str(),
          .pflichtfeld = pflicht,
          .formatArt = zeile.format.art,
          .formatDaten = zeile.format.daten,
          .eingefuegtKennzeichen = zeile.eingefuegtKennzeichen,
          .vordruckZeilennummer = zeile.vordruckZeile,
          .kz = feld.kennzahl.c_str(),
          .sb = feld.kennzahl.empty() ? "" : "1,1,11",
          .druckText = zeile.druckText ? zeile.druckText : zeile.text,
          .oberflaechenText = zeile.text};
}

/// One row for each entry, and the row that ends a table.
template <typename Zeile>
std::vector<Zeile> tabelleAus(const auto& eintraege, auto zeileVon) {
  std::vector<Zeile> tabelle;
  tabelle.reserve(eintraege.size() + 1);
  for (const auto& eintrag : eintraege) tabelle.push_back(zeileVon(eintrag));
  tabelle.emplace_back();
  return tabelle;
}

}  // namespace

const MetaFeldDef* const* feldDefinitionen() {
  static const auto tabelle = tabelleAus<MetaFeldDef>(felder(), definitionVon);
  static const MetaFeldDef* const tabellen[] = {tabelle.data(), nullptr};
  return tabellen;
}

const MetaContainerDef* containerDefinitionen() {
  static const auto tabelle = tabelleAus<MetaContainerDef>(feldtabelle(), [](const Abschnitt& abschnitt) {
    return MetaContainerDef{abschnitt.pfad, kMaxVorkommen};
  });
  return tabelle.data();
}

const MetaRegelDef* const* regelDefinitionen() {
  static constexpr MetaRegelDef kEnde;
  static constexpr const MetaRegelDef* kTabellen[] = {&kEnde, nullptr};
  return kTabellen;
}

std::vector<bool> erlaubteZeichen() {
  std::vector<bool> erlaubt(256);
  for (unsigned byte = 0; byte < erlaubt.size(); ++byte) {
    erlaubt[byte] = byte == '\n' || byte == '\r' || (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA1;
  }
  return erlaubt;
}

boost::any getEigenschaft(const std::string& key) {
  using Meta = IMetaDatenartVZApp;
  const MetaDatenartDef& datenart = datenartDefinition;
  static const std::pair<const char*, boost::any> eigenschaften[] = {
      {Meta::KEY_Datenart, std::string(datenart.datenart)},
      {Meta::KEY_LangName, std::string(datenart.langName)},
      {Meta::KEY_AppVersion, *datenart.appVersion ? std::string(datenart.appVersion) : boost::any()},
      {Meta::KEY_Version, std::string(datenart.version)},
      {Meta::KEY_Anwendung, std::string(datenart.anwendung)},
      {Meta::KEY_BranchUrsprung, std::string(datenart.branchUrsprung)},
      {Meta::KEY_QRVersion, std::string(datenart.qrVersion)},
      {Meta::KEY_Dezimaltrenner, datenart.dezimaltrenner},
      {Meta::KEY_VZbasiert, datenart.vzBasiert},
      {Meta::KEY_MaxAnzahlUSB, boost::any()},
      {Meta::KEY_QRServletname, std::string(datenart.qrServletname)},
      {Meta::KEY_QRHostname, std::string(datenart.qrHostname)},
      {Meta::KEY_Feldnamen_Eindeutig, datenart.feldnamenEindeutig},
      {Meta::KEY_MitOberflaeche, datenart.mitOberflaeche},
      {Meta::KEY_Teilgenerierung, datenart.teilgenerierung},
      {Meta::KEY_Jahressteuer, datenart.jahressteuer},
      {Meta::KEY_VZ, std::to_string(datenart.vz)},
  };
  for (const auto& [schluessel, wert] : eigenschaften) {
    if (key == schluessel) return wert;
  }
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tamo_ustva_2017
