#include "rules/transform/WertTransformationZahl.h"

#include <algorithm>
#include <stdexcept>

#include "rules/formats/Zahlentexte.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using enum Konvertierungsart;

struct Rundungsart {
  Konvertierungsart art;
  Rundung rundung;
  bool vorzeichenWechsel;
};

constexpr Rundungsart kRundungsarten[] = {{Runden, Rundung::Kaufmaennisch, false},
                                          {Aufrunden, Rundung::Auf, false},
                                          {Abrunden, Rundung::Ab, false},
                                          {RundenUndVorzeichenWechsel, Rundung::Kaufmaennisch, true},
                                          {AufrundenUndVorzeichenWechsel, Rundung::Auf, true},
                                          {AbrundenUndVorzeichenWechsel, Rundung::Ab, true}};

/// The decimals of the target field.
struct Stellen {
  int mindestens = 0;
  int hoechstens = 0;
};

RationalNumber lese(const std::string& wert, char trenner) {
  const RationalNumber zahl(replaceChar(wert, trenner, '.'));
  if (zahl.istUngueltig()) throw std::runtime_error("Die Zahl '" + wert + "' ist zu groß.");
  return zahl;
}

std::string wechsleVorzeichen(const std::string& wert, char trenner, Stellen stellen) {
  int anzahl = stellen.mindestens;
  if (const auto position = wert.find(trenner); anzahl == 0 && position != std::string::npos) {
    anzahl = static_cast<int>(std::min<std::size_t>(wert.size() - position - 1, stellen.hoechstens));
  }
  return entferneNachkommaNullen((-lese(wert, trenner)).toString(anzahl, Rundung::Kaufmaennisch), stellen.mindestens);
}

/// Pads the decimals with zeros; a separator that has to be added is a comma.
std::string fuelleAuf(std::string zahl, int stellen) {
  if (stellen < 1) return zahl;
  auto trenner = zahl.find('.');
  if (trenner == std::string::npos) trenner = zahl.find(',');
  if (trenner == std::string::npos) {
    trenner = zahl.size();
    zahl += ',';
  }
  zahl.resize(std::max(zahl.size(), trenner + 1 + stellen), '0');
  return zahl;
}

/// With a comma as the separator.
std::string rechne(const std::string& wert, Konvertierungsart art, char trenner, Stellen stellen) {
  if (art == VorzeichenWechsel) return wechsleVorzeichen(wert, trenner, stellen);
  const auto* regel = std::ranges::find(kRundungsarten, art, &Rundungsart::art);
  if (regel == std::end(kRundungsarten)) return replaceChar(fuelleAuf(wert, stellen.mindestens), trenner, ',');
  const auto ganz = lese(wert, trenner).runde(0, regel->rundung);
  return (regel->vorzeichenWechsel ? -ganz : ganz).toString(stellen.mindestens, regel->rundung);
}

}  // namespace

WertTransformationZahl::WertTransformationZahl()
    : WertTransformation({None, Runden, Aufrunden, Abrunden, VorzeichenWechsel, RundenUndVorzeichenWechsel,
                          AufrundenUndVorzeichenWechsel, AbrundenUndVorzeichenWechsel}) {}

std::string WertTransformationZahl::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  Stellen stellen;
  if (istZahlTyp(feldtyp(ziel))) {
    stellen = {metaWert<int>(ziel, IMetaFeld::KEY_Nachkommastellen),
               metaWert<int>(ziel, IMetaFeld::KEY_MaxNachkommastellen)};
  }
  auto zahl = rechne(wert, info.getKonvertierungsart(), metaWert<char>(quelle, IMetaFeld::KEY_DezimalTrenner), stellen);
  if (info.istNegativeWerteAufNull() && zahl.find('-') != std::string::npos) zahl = fuelleAuf("0", stellen.mindestens);
  return replaceChar(std::move(zahl), ',', metaWert<char>(ziel, IMetaFeld::KEY_DezimalTrenner));
}

}  // namespace queltorules_30_0
