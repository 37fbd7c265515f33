#include "rules/meta/daten/Datenuebernahme.h"

#include <algorithm>
#include <compare>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/engine/IQRValidator.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/results/RiloErgebnisImpl.h"
#include "rules/results/RiloLoggerImpl.h"
#include "rules/transform/zuordnung/Zuordnungsausfuehrung.h"
#include "rules/transform/zuordnung/Zuordnungskontext.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Text.h"
#include "rules/verify/IDefdatenSteuernummer.h"

namespace queltorules_30_0 {
namespace {

constexpr const char* kTypWertezeiger = "std::map<PIIdentifier, std::string>*";
constexpr const char* kOhneQuellfelder = "die Quellfelder enthalten und darf nicht empty sein.";
constexpr const char* kOhneErgebnis = "eine Instanz von IErgebnis enthalten und darf nicht null sein.";

void verlangeAnzahl(bool stimmt, const char* anzahl) {
  if (stimmt) return;
  throw std::runtime_error(std::string("Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss ") + anzahl);
}

void verlange(bool erfuellt, std::size_t position, const std::string& forderung) {
  constexpr const char* kOrdinalzahlen[] = {"erste", "zweite", "dritte", "vierte"};
  if (erfuellt) return;
  throw std::runtime_error(std::string("Der ") + kOrdinalzahlen[position] +
                           " zusätzlich zum Schlüssel übergebene Parameter muss " + forderung);
}

void verlangeNichtNull(bool erfuellt) {
  if (!erfuellt) throw std::runtime_error("Die zum Schlüssel übergebenen Parameter dürfen nicht null sein.");
}

template <typename T>
T* zeiger(const MetaParameter& params, std::size_t position, const char* typName) {
  T* const* wert = boost::any_cast<T*>(&params[position]);
  verlange(wert != nullptr, position, std::string("vom Typ ") + typName + " sein.");
  return *wert;
}

Feldwerte holeWerte(const boost::any& parameter) {
  const auto* nachZeiger = boost::any_cast<WerteNachZeiger>(&parameter);
  if (!nachZeiger) {
    throw std::runtime_error(
        "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein.");
  }
  Feldwerte werte;
  kopiereWerteNachIdentifierImpl(*nachZeiger, werte);
  return werte;
}

/// Owns the assignments of an operation until it has succeeded.
class Sammelergebnis {
 public:
  Sammelergebnis() = default;
  Sammelergebnis(const Sammelergebnis&) = delete;
  Sammelergebnis& operator=(const Sammelergebnis&) = delete;
  ~Sammelergebnis() {
    for (const auto& liste : listen_) std::ranges::for_each(liste, std::default_delete<const IMetaZuordnung>());
  }

  std::vector<const IMetaZuordnung*>& neueListe() { return listen_.emplace_back(); }

  /// Leaves out the lists that have stayed empty.
  ZuordnungsListen uebergib() {
    std::erase_if(listen_, [](const auto& liste) { return liste.empty(); });
    return std::exchange(listen_, {});
  }

 private:
  ZuordnungsListen listen_;
};

std::set<std::string> feldnamenDerDaten(const IDaten& daten) {
  std::set<std::string> namen;
  for (const std::unique_ptr<IDatenIterator> it(daten.getIterator()); it->istGueltig(); it->weiterschalten()) {
    namen.insert(it->getIdentifier().getName());
  }
  return namen;
}

bool gruppeBetrifftFelder(const ZuordnungsGruppe& gruppe, const std::set<std::string>& namen) {
  return std::ranges::any_of(gruppe.quellEinheiten, [&namen](const auto& einheit) {
    return std::ranges::any_of(einheit, [&namen](const IIdentifier& feld) { return namen.contains(feld.getName()); });
  });
}

void sammleEindeutig(const std::vector<IdentifierImpl>& felder, std::set<const IIdentifier*>& menge) {
  for (const IdentifierImpl& feld : felder) {
    const auto gleich = [&feld](const IIdentifier* da) { return std::is_eq(vergleicheIdentifier(*da, feld)); };
    if (std::ranges::none_of(menge, gleich)) menge.insert(&feld);
  }
}

void pruefeZuordnungsWerte(const Feldwerte& werte, const IMetaDatenartVZApp& meta) {
  for (const auto& [id, wert] : werte) {
    const std::string& name = id.getName();
    if (wert.find_first_not_of(" \t\n\r") == std::string::npos) {
      throw std::runtime_error("Für das Feld " + name +
                               " wurde ein ungültiger Wert übergeben. Der Leerstring und nur aus Leerzeichen "
                               "bestehende Werte sind nicht erlaubt.");
    }
    const IMetaFeld& feld = verlangeMetaFeld(name, meta);
    const bool eindeutig = metaWert<bool>(meta, IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
    const std::size_t anzahl = eindeutig ? 2 : zaehleZeichen(name, '/');
    if (id.getIndizes().size() != anzahl) {
      throw std::runtime_error("Anzahl der Indizes für Feld " + name + " muss " + std::to_string(anzahl) + " sein.");
    }
    feld.getWertParams(IMetaFeld::KEY_Validierung, {wert});
  }
}

bool indizesUngueltig(const IIdentifier& id, const IMetaFeld& feld) {
  return !std::ranges::equal(id.getIndizes(), metaWert<std::vector<long>>(feld, IMetaFeld::KEY_MaxIndices),
                             [](int index, long maximum) { return index >= 1 && index <= maximum; });
}

bool untersachbereichUngueltig(const IIdentifier& id, const IMetaDataValidierung& validierung) {
  const int maximum = validierung.getUsbPosition(validierung.getUniqueName(id.getName()));
  const int usb = id.getUntersachbereich();
  return maximum == KeinUntersachbereich ? usb != KeinUntersachbereich : usb < 1 || usb > maximum;
}

bool passtNicht(const IIdentifier& id, const std::string& wert, const MetaDatenartVZApp& ziel,
                const IDefdatenSteuernummer* steuernummern) {
  const IMetaFeld* feld = getMetaFeld(id.getName(), ziel);
  if (!feld) return true;
  try {
    feld->getWertParams(IMetaFeld::KEY_Validierung, {wert, steuernummern});
  } catch (const std::runtime_error&) {
    return true;
  }
  return indizesUngueltig(id, *feld) || untersachbereichUngueltig(id, *ziel.getMetaDataValidierung());
}

void erzeugeEinzelzuordnung(const IIdentifier& id, const std::string& wert, Sammelergebnis& ergebnis) {
  const std::vector felder{IdentifierImpl(id)};
  const IMetaZuordnung*& platz = ergebnis.neueListe().emplace_back();
  platz = new MetaZuordnung(felder, {{felder, wert}}, false, 1);
}

ZuordnungsListen uebernimmDaten(const IDaten* daten, const MetaDatenartVZApp& ziel, WerteNachZeiger* zielWerte,
                                const IDefdatenSteuernummer* steuernummern) {
  verlangeNichtNull(daten && zielWerte);
  Sammelergebnis ergebnis;
  for (const std::unique_ptr<IDatenIterator> it(daten->getIterator()); it->istGueltig(); it->weiterschalten()) {
    const IIdentifier& id = it->getIdentifier();
    const std::string wert = daten->getWert(id);
    if (passtNicht(id, wert, ziel, steuernummern)) {
      erzeugeEinzelzuordnung(id, wert, ergebnis);
    } else {
      zielWerte->try_emplace(&id, wert);
    }
  }
  return ergebnis.uebergib();
}

}  // namespace

bool getZuordnungBenoetigteZielFelder(Zuordnungskontext* kontext, const MetaParameter& params,
                                      std::set<const IIdentifier*>& zielFelder) {
  verlangeAnzahl(params.size() == 2 || params.size() == 3, "zwei oder drei sein.");
  verlange(!params[0].empty(), 0, kOhneQuellfelder);
  verlange(!params[1].empty(), 1, kOhneErgebnis);
  auto* quelldaten = zeiger<IDaten>(params, 0, "IDaten*");
  auto* ergebnis = zeiger<IErgebnis>(params, 1, "IErgebnis*");
  const auto* logger = params.size() == 3 ? zeiger<const ILogger>(params, 2, "const ILogger*") : nullptr;
  verlange(quelldaten != nullptr, 0, kOhneQuellfelder);
  verlange(ergebnis != nullptr, 1, kOhneErgebnis);

  RiloErgebnisImpl riloErgebnis(ergebnis);
  RiloLoggerImpl riloLogger(const_cast<ILogger*>(logger));  // it is handed in to be written to
  nichtNull(kontext, "kontext")
      ->getQuellValidator()
      ->checkAll(quelldaten, {}, &riloErgebnis, ValidierungsModus(), &riloLogger);
  if (riloErgebnis.getAnzahlFehler(WertFehler) > 0) return true;

  const std::set<std::string> namen = feldnamenDerDaten(*quelldaten);
  bool betroffen = false;
  for (const ZuordnungsGruppe* gruppe : kontext->getZuordnungsgruppen()) {
    if (!gruppeBetrifftFelder(*gruppe, namen)) continue;
    sammleEindeutig(gruppe->zielIdentifierA, zielFelder);
    sammleEindeutig(gruppe->zielIdentifierB, zielFelder);
    betroffen = true;
  }
  return betroffen;
}

ZuordnungsListen getZuordnungEinfuelldaten(Zuordnungskontext* kontext, const MetaParameter& params) {
  verlangeAnzahl(params.size() == 2, "2 sein");
  verlange(!params[0].empty(), 0, kOhneQuellfelder);
  verlange(!params[1].empty(), 1, "die Zielfelder enthalten und darf nicht empty sein.");
  const Feldwerte quellWerte = holeWerte(params[0]);
  const Feldwerte zielWerte = holeWerte(params[1]);

  const IMetaDatenartVZApp& quellMeta = *nichtNull(kontext, "kontext")->getQuellMeta();
  pruefeZuordnungsWerte(quellWerte, quellMeta);
  pruefeZuordnungsWerte(zielWerte,
                        *metaWert<const IMetaDatenartVZApp*>(quellMeta, IMetaDatenartVZApp::KEY_ZielDatenart));

  std::set<std::string> namen;
  for (const auto& [id, wert] : quellWerte) namen.insert(id.getName());
  Sammelergebnis ergebnis;
  for (const ZuordnungsGruppe* gruppe : kontext->getZuordnungsgruppen()) {
    if (!gruppeBetrifftFelder(*gruppe, namen)) continue;
    const auto ausfuehrung = gruppe->erzeugeAusfuehrung(quellWerte, zielWerte, kontext);
    if (ausfuehrung) ausfuehrung->ausfuehren(quellWerte, zielWerte, ergebnis.neueListe());
  }
  return ergebnis.uebergib();
}

ZuordnungsListen getEinfuelldatenAusVorjahr(const MetaDatenartVZApp& ziel, const MetaParameter& params) {
  verlangeAnzahl(params.size() == 4, "4 sein");
  verlangeNichtNull(std::ranges::none_of(params, &boost::any::empty));
  const auto* daten = zeiger<IDaten>(params, 0, "IDaten*");
  zeiger<WerteNachZeiger>(params, 1, kTypWertezeiger);
  const auto* steuernummern = zeiger<IDefdatenSteuernummer>(params, 2, "IDefdatenSteuernummer*");
  return uebernimmDaten(daten, ziel, zeiger<WerteNachZeiger>(params, 3, kTypWertezeiger), steuernummern);
}

ZuordnungsListen getDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& ziel, const MetaParameter& params) {
  verlangeAnzahl(params.size() == 3, "3 sein.");
  verlangeNichtNull(std::ranges::none_of(params, &boost::any::empty));
  const auto* daten = zeiger<IDaten>(params, 0, "IDaten*");
  const auto* steuernummern = zeiger<IDefdatenSteuernummer>(params, 1, "IDefdatenSteuernummer");
  return uebernimmDaten(daten, ziel, zeiger<WerteNachZeiger>(params, 2, kTypWertezeiger), steuernummern);
}

}  // namespace queltorules_30_0
