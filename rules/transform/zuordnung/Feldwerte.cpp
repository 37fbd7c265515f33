#include "rules/transform/zuordnung/Feldwerte.h"

#include <algorithm>
#include <compare>
#include <stdexcept>
#include <utility>

#include "rules/formats/Zahlentexte.h"
#include "rules/values/NichtNull.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

constexpr int kStellenEinerSumme = 4;

void gruppiere(const Feldwerte& werte, int (*index)(const IIdentifier&), std::map<int, Feldwerte::value_type>& ziel) {
  for (const auto& eintrag : werte) {
    if (!istNull(eintrag.second)) ziel.try_emplace(index(eintrag.first), eintrag);
  }
}

}  // namespace

const IMetaFeld* getMetaFeld(const std::string& feldname, const IMetaDatenartVZApp& meta) {
  return boost::any_cast<const IMetaFeld*>(meta.getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {feldname}));
}

const IMetaFeld& verlangeMetaFeld(const std::string& feldname, const IMetaDatenartVZApp& meta) {
  const IMetaFeld* feld = getMetaFeld(feldname, meta);
  if (!feld) throw std::runtime_error("Feld " + feldname + " unbekannt.");
  return *feld;
}

std::string summiereZahlTexte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
  const char trenner = metaWert<char>(feld, IMetaFeld::KEY_DezimalTrenner);
  const int nachkommastellen = metaWert<int>(feld, IMetaFeld::KEY_Nachkommastellen);
  RationalNumber summe;
  for (const std::string& wert : werte) {
    if (!istNull(wert)) summe = summe + RationalNumber(replaceChar(wert, trenner, '.'));
  }
  summe = summe.runde(kStellenEinerSumme, Rundung::Kaufmaennisch);
  if (summe.istUngueltig()) {
    throw std::runtime_error("Die Summe für das Feld '" + metaWert<std::string>(feld, IMetaFeld::KEY_Name) +
                             "' ist zu groß.");
  }
  const std::string text = summe.toString(kStellenEinerSumme, Rundung::Kaufmaennisch);
  return replaceChar(entferneNachkommaNullen(text, nachkommastellen), ',', trenner);
}

int getGroessterIndex(const IIdentifier& id) {
  int groesster = 1;
  for (const int index : id.getIndizes()) groesster = std::max(groesster, index);
  return groesster;
}

void kopiereMitIndex(const std::vector<IdentifierImpl>& felder, int index, int position,
                     std::vector<IdentifierImpl>& ziel) {
  for (const IdentifierImpl& feld : felder) {
    std::vector<int> indizes = feld.getIndizes();
    indizes.at(position) = index;
    ziel.emplace_back(feld).setIndizes(std::move(indizes));
  }
}

void kopiereWerteNachIdentifierImpl(const WerteNachZeiger& quelle, Feldwerte& ziel) {
  for (const auto& [feld, wert] : quelle) ziel.try_emplace(IdentifierImpl(*nichtNull(feld, "feld")), wert);
}

bool enthaeltIdentifier(const std::vector<const IIdentifier*>& felder, const IIdentifier* feld) {
  return std::ranges::any_of(felder, [feld](const IIdentifier* kandidat) {
    return std::is_eq(vergleicheIdentifier(*nichtNull(kandidat, "felder"), *nichtNull(feld, "feld")));
  });
}

void gruppiereNachErstemIndex(const Feldwerte& werte, std::map<int, Feldwerte::value_type>& ziel) {
  const auto ersterIndex = [](const IIdentifier& id) { return id.getIndizes().at(0); };
  gruppiere(werte, ersterIndex, ziel);
}

void gruppiereNachGroesstemIndex(const Feldwerte& werte, std::map<int, Feldwerte::value_type>& ziel) {
  gruppiere(werte, getGroessterIndex, ziel);
}

}  // namespace queltorules_30_0
