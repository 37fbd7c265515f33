#include "rules/transform/WertTransformationDatum.h"

#include <exception>
#include <string_view>

#include "rules/formats/dates/Kalender.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using enum Konvertierungsart;

bool enthaelt(std::string_view format, char buchstabe) { return format.find(buchstabe) != std::string_view::npos; }

/// What the value has where its format has the placeholder's first letter.
std::string bestandteil(std::string_view wert, std::string_view format, std::string_view platzhalter) {
  if (!enthaelt(format, platzhalter.front())) throw std::exception();
  return std::string(wert.substr(format.find(platzhalter.front()), platzhalter.size()));
}

std::string konvertiere(std::string_view wert, std::string_view von, std::string_view nach, Konvertierungsart art) {
  std::string datum(nach);
  for (const std::string_view teil : {"TT", "MM"}) {
    if (enthaelt(nach, teil.front())) datum = replaceAll(datum, teil, bestandteil(wert, von, teil));
  }
  if (!enthaelt(nach, 'J')) return datum;

  auto jahr = bestandteil(wert, von, "JJJJ");
  if (art == FolgeJahr && jahr != "0000") {
    const bool februar = enthaelt(von, 'M') && bestandteil(wert, von, "MM") == "02";
    const auto zahl = static_cast<int>(toLong(jahr));
    if (februar && istSchaltjahr(zahl)) datum = replaceAll(datum, "29", "28");
    jahr = std::to_string(zahl + 1);
  }
  return replaceAll(datum, "JJJJ", jahr);
}

std::string_view format(const IMetaFeld& feld) { return metaWert<std::string>(feld, IMetaFeld::KEY_Format); }

}  // namespace

WertTransformationDatum::WertTransformationDatum() : WertTransformation({None, FolgeJahr, KonstanteZuordnung}) {}

std::string WertTransformationDatum::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                   const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  if (feldtyp(ziel) != "Datum") return wert;
  return konvertiere(wert, format(quelle), format(ziel), info.getKonvertierungsart());
}

WertTransformationDatumBereich::WertTransformationDatumBereich()
    : WertTransformationDatum({None, KonstanteZuordnung}) {}

std::string WertTransformationDatumBereich::transformiere(const std::string& wert,
                                                          const KonvertierungsInformation& info,
                                                          const IMetaFeld& quelle, const IMetaFeld& ziel) const {
  if (feldtyp(ziel) != "DatumBereich") return wert;
  // Each half of a format holds one date. Where the length is odd, the middle character belongs to neither.
  const auto von = format(quelle);
  const auto nach = format(ziel);
  const auto haelfte = von.size() / 2;
  const auto zweite = von.size() - haelfte;
  const auto zielHaelfte = nach.size() / 2;
  const auto art = info.getKonvertierungsart();
  return konvertiere(wert.substr(0, haelfte), von.substr(0, haelfte), nach.substr(0, zielHaelfte), art) +
         std::string(nach.substr(zielHaelfte, nach.size() % 2)) +
         konvertiere(wert.substr(zweite), von.substr(zweite), nach.substr(nach.size() - zielHaelfte), art);
}

}  // namespace queltorules_30_0
