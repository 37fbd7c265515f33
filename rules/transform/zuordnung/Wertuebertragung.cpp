#include "rules/transform/zuordnung/Wertuebertragung.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/transform/WertTransformationText.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

std::string wertVon(const Feldwerte& werte, const IdentifierImpl& feld) {
  const auto eintrag = werte.find(feld);
  return eintrag == werte.end() ? std::string() : eintrag->second;
}

}  // namespace

std::vector<Vorschlag> Wertuebertragung::uebertrageWert(const std::vector<IdentifierImpl>& quellen,
                                                        const ZielEinheit& einheit, Kombinationsart art) const {
  return uebertrageInZiele(kombiniereQuellwerte(quellen, art), quellen, einheit, art);
}

std::vector<Vorschlag> Wertuebertragung::uebertrageInZiele(const std::string& wert,
                                                           const std::vector<IdentifierImpl>& quellen,
                                                           const ZielEinheit& einheit, Kombinationsart art) const {
  std::vector<Vorschlag> vorschlaege;
  for (const ZuordnungsZiel& ziel : einheit.ziele) {
    Vorschlag vorschlag{setzeZielIndex(ziel.ziele), uebertrageWertInZiel(wert, quellen, ziel, art)};
    if (!ueberspringeZiel(ziel, vorschlag)) vorschlaege.push_back(std::move(vorschlag));
  }
  return vorschlaege;
}

std::string Wertuebertragung::kombiniereQuellwerte(const std::vector<IdentifierImpl>& quellen,
                                                   Kombinationsart art) const {
  std::vector<std::string> werte;
  for (const IdentifierImpl& quelle : quellen) {
    if (std::string wert = wertVon(quellWerte, quelle); !istNull(wert)) werte.push_back(std::move(wert));
  }
  if (werte.empty()) return {};
  if (art == Kombinationsart::Verketten) return join(werte, ' ');
  if (art == Kombinationsart::ErsterWert) return werte.front();
  return summiereZahlTexte(verlangeMetaFeld(quellen.front().getName(), quellMeta), werte);
}

std::vector<IdentifierImpl> Wertuebertragung::setzeZielIndex(std::vector<IdentifierImpl> felder) const {
  for (IdentifierImpl& feld : felder) {
    std::vector<int> indizes = feld.getIndizes();
    if (const auto offen = std::ranges::find(indizes, kOffenerZielIndex); offen != indizes.end()) *offen = zielIndex;
    feld.setIndizes(std::move(indizes));
  }
  return felder;
}

std::string Wertuebertragung::uebertrageWertInZiel(const std::string& wert, const std::vector<IdentifierImpl>& quellen,
                                                   const ZuordnungsZiel& ziel, Kombinationsart art) const {
  if (istNull(wert)) return wert;
  if (!ziel.bedingung.istErfuellt(wert)) return {};
  const IMetaFeld& zielFeld = verlangeMetaFeld(ziel.ziele.at(0).getName(), zielMeta);
  if (art == Kombinationsart::Verketten) return kuerzeFuerFeld(wert, zielFeld);

  const IMetaFeld& quellFeld = verlangeMetaFeld(quellen.front().getName(), quellMeta);
  const MetaParameter params = {wert, &zielFeld, toString(ziel.konvertierung.getKonvertierungsart()),
                                ziel.konvertierung.getKonstante(), ziel.negativeWerteAufNull};
  try {
    return boost::any_cast<std::string>(quellFeld.getWertParams(IMetaFeld::KEY_WertTransformation, params));
  } catch (const std::runtime_error&) {
    if (!ziel.leerBeiFehler) throw;
    return {};
  }
}

bool Wertuebertragung::ueberspringeZiel(const ZuordnungsZiel& ziel, const Vorschlag& vorschlag) const {
  return ziel.ohneAenderungUeberspringen && wertVon(zielWerte, vorschlag.felder.at(0)) == vorschlag.wert;
}

}  // namespace queltorules_30_0
