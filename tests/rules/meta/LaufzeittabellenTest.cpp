// A model built from rows that were made at run time must not depend on them once it stands.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "rules/values/Text.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {
namespace {

using Zeilen = std::vector<std::string>;

/// The invented data kind's field rows with their texts and lists on the heap, where they can be spoilt.
class Feldzeilen {
 public:
  Feldzeilen() {
    for (const MetaFeldDef* const* tabelle = testdatenart::kFelder; *tabelle; ++tabelle) {
      auto& kopie = tabellen_.emplace_back();
      for (const MetaFeldDef* zeile = *tabelle; zeile->pfad; ++zeile) kopie.push_back(kopiere(*zeile));
      kopie.emplace_back();
      felder.push_back(kopie.data());
    }
    felder.push_back(nullptr);
  }

  /// Overwrites every text and list, so that whatever still reads them would read something else.
  void verderbe() {
    for (std::string& text : texte_) std::ranges::fill(text, '#');
    for (auto& liste : listen_) std::ranges::fill(liste, 7U);
  }

  std::vector<const MetaFeldDef*> felder;

 private:
  MetaFeldDef kopiere(MetaFeldDef zeile) {
    for (auto spalte :
         {&MetaFeldDef::uniqueName, &MetaFeldDef::pfad, &MetaFeldDef::formatKennzeichen, &MetaFeldDef::sonderdruck,
          &MetaFeldDef::eingefuegtKennzeichen, &MetaFeldDef::vordruckZeilennummer, &MetaFeldDef::kz, &MetaFeldDef::sb,
          &MetaFeldDef::druckText, &MetaFeldDef::oberflaechenText}) {
      if (zeile.*spalte) zeile.*spalte = texte_.emplace_back(zeile.*spalte).c_str();
    }
    zeile.pflicht = liste(zeile.pflicht, zeile.pflichtAnzahl);
    zeile.vordruckPflicht = liste(zeile.vordruckPflicht, zeile.vordruckPflichtAnzahl);
    return zeile;
  }

  const std::uint32_t* liste(const std::uint32_t* original, std::uint32_t anzahl) {
    return original ? listen_.emplace_back(original, original + anzahl).data() : nullptr;
  }

  // Deques, so that what has been handed out stays where it is.
  std::deque<std::string> texte_;
  std::deque<std::vector<std::uint32_t>> listen_;
  std::deque<std::vector<MetaFeldDef>> tabellen_;
};

std::string alsText(const boost::any& wert) {
  if (wert.empty()) return "-";
  if (const auto* text = boost::any_cast<std::string>(&wert)) return '"' + *text + '"';
  if (const auto* wahr = boost::any_cast<bool>(&wert)) return *wahr ? "true" : "false";
  if (const auto* zahl = boost::any_cast<long>(&wert)) return std::to_string(*zahl);
  if (const auto* zahl = boost::any_cast<int>(&wert)) return std::to_string(*zahl);
  return wert.type().name();
}

/// Every key of every field, with its KZ and SB.
Zeilen antworten(const MetaDatenartVZApp& meta) {
  Zeilen zeilen;
  for (const auto& [name, feld] : metaWert<std::map<std::string, const IMetaFeld*>>(meta, "Felder")) {
    for (const std::string& key : feld->getSchluessel()) {
      std::string& zeile = zeilen.emplace_back(name);
      zeile.append(" ").append(key);
      try {
        const std::string wert = alsText(feld->getWert(key));
        zeile.append("=").append(wert);
      } catch (const std::exception& fehler) {
        zeile.append("!").append(fehler.what());
      }
    }
    zeilen.push_back(name + " KZ " + feld->getKZ(1, 1) + " SB " + feld->getSB(1, 1));
  }
  return zeilen;
}

TEST(Laufzeittabellen, SourceKindAnswersAlikeOnceItsRowsAreGone) {
  const auto ziel = testdatenart::erzeuge();
  const QuelldatenartBeschreibung beschreibung{.datenart = "Alt", .vz = 2015, .vzBasiert = true};
  std::unique_ptr<MetaDatenartVZApp> quelle;
  {
    Feldzeilen zeilen;
    quelle = std::make_unique<MetaDatenartVZApp>(beschreibung, ziel.get(), nullptr, zeilen.felder.data());
    zeilen.verderbe();
  }
  const MetaDatenartVZApp erwartet(beschreibung, ziel.get(), nullptr, testdatenart::kFelder);

  const Zeilen zeilen = antworten(erwartet);
  EXPECT_THAT(zeilen, testing::IsSupersetOf({"Summe DruckText=\"Summe der Posten\"", "Summe KZ 90 SB 11",
                                             "Name Pflichtfeld=true", "Titel VordruckPflichtfeld=false"}));
  EXPECT_THAT(antworten(*quelle), testing::ElementsAreArray(zeilen));
}

}  // namespace
}  // namespace queltorules_30_0
