#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "rules/engine/RuntimeController.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/dates/DatumBereich.h"
#include "rules/formats/dates/DatumBereichText.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/dates/Kalender.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;

constexpr int kErstesJahr = 1400;
constexpr int kLetztesJahr = 9999;

OXADate keinDatum(const OXAString& text) { return OXADate(date(), text.wertFehlt(), text.istNichtPruefungsrelevant()); }

/// The definition when it is of exactly that type.
template <typename Format>
const Format* alsFormat(const IFormatDefinition* format, int formatTyp) {
  return format && format->getFormatTyp() == formatTyp ? static_cast<const Format*>(format) : nullptr;
}

/// 0 for a number that is invalid or too large to be part of a date.
int alsDatumsteil(const OXARationalNumber& zahl) {
  const std::int64_t teil = zahl.istUngueltig() ? 0 : zahl.toLong();
  return teil > 0 && teil <= kLetztesJahr ? static_cast<int>(teil) : 0;
}

OXADate datumAus(int tag, int monat, int jahr, std::initializer_list<OXARationalNumber> teile) {
  const bool gibtEs =
      jahr >= kErstesJahr && jahr <= kLetztesJahr && tag >= 1 && tag <= getTageImMonat(monat, istSchaltjahr(jahr));
  const auto istOffen = [](const auto& teil) { return teil.kannGroesserWerden() || teil.kannKleinerWerden(); };
  return OXADate(gibtEs ? date(jahr, monat, tag) : date(), std::ranges::any_of(teile, istOffen),
                 std::ranges::any_of(teile, &OXARationalNumber::istNichtPruefungsrelevant));
}

}  // namespace

OXADate RuntimeController::getDatum(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return mitSchluessel(kombination, referenz, [this](FeldSchluessel feld) { return getDatum(feld); });
}

OXADate RuntimeController::getDatum(FeldSchluessel feld) const {
  const OXAString text = getString(feld);
  if (text.getWert().empty()) return keinDatum(text);
  const auto* format = alsFormat<FormatDefinitionDatum>(meta_->findeNachName(feld.feld.getName()), FormatTyp::Datum);
  return format ? getDatumAusText(text.getWert(), format->getFormat()) : keinDatum(text);
}

OXADate RuntimeController::getDatumAusText(const std::string& text, const std::string& format) const {
  DatumMitFormat datum{text, format};
  return OXADate(text.empty() ? date() : parseDatumMitJahr(datum, meta_->getVZJahr()));
}

OXADate RuntimeController::getDatumsbereichBeginn(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return getDatumsbereichBeginn(getIdentifier(kombination, referenz));
}

OXADate RuntimeController::getDatumsbereichEnde(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return getDatumsbereichEnde(getIdentifier(kombination, referenz));
}

OXADate RuntimeController::getDatumsbereichBeginn(FeldSchluessel feld) const { return getBereichsgrenze(feld, true); }

OXADate RuntimeController::getDatumsbereichEnde(FeldSchluessel feld) const { return getBereichsgrenze(feld, false); }

OXADate RuntimeController::getBereichsgrenze(FeldSchluessel feld, bool beginn) const {
  const OXAString text = getString(feld);
  const auto* format =
      alsFormat<FormatDefinitionDatumBereich>(meta_->findeNachName(feld.feld.getName()), FormatTyp::DatumBereich);
  if (text.getWert().empty() || !format) return keinDatum(text);
  const int jahr = meta_->getVZJahr();
  // The value is in internal form, on which the caller's display settings have no bearing.
  const bool angleichen =
      DarstellungsFormat(meta_->getDezimaltrenner(), {}, jahr).istTagMonatMitPunkt(format->getFormat());
  std::vector<DatumMitFormat> teile;
  zerlegeDatumBereich(text.getWert(), format->getVorgabeTrenner(), format->getFormat(), angleichen, jahr,
                      format->getJahreswechsel(), teile);
  return OXADate(parseDatumMitGrenze(beginn ? teile.front() : teile.back(), DatumsGrenze::waehle(beginn), jahr));
}

OXADate RuntimeController::getAktuellesDatum() const { return OXADate(modus_->getAktuellesDatumFuerTest()); }

OXADate RuntimeController::getVeranlagungszeitraum() const { return OXADate(meta_->getVZFuerDatumsErgaenzung()); }

OXADate RuntimeController::erzeugeDatum(const OXARationalNumber& tag, const OXARationalNumber& monat,
                                        const OXARationalNumber& jahr) {
  return datumAus(alsDatumsteil(tag), alsDatumsteil(monat), alsDatumsteil(jahr), {tag, monat, jahr});
}

OXADate RuntimeController::erzeugeDatum(const OXARationalNumber& tag, const OXARationalNumber& monat,
                                        const OXARationalNumber& jahrhundert, const OXARationalNumber& jahr) {
  const int hunderter = alsDatumsteil(jahrhundert);
  const int einer = alsDatumsteil(jahr);
  return datumAus(alsDatumsteil(tag), alsDatumsteil(monat), hunderter != 0 && einer != 0 ? 100 * hunderter + einer : 0,
                  {tag, monat, jahrhundert, jahr});
}

OXARationalNumber RuntimeController::getQuartal(const OXADate& datum) {
  const OXARationalNumber monat = getMonat(datum);
  return OXARationalNumber((monat.toLong() + 2) / 3, monat.istNichtPruefungsrelevant(), monat.kannGroesserWerden(),
                           monat.kannKleinerWerden());
}

DatumBereich RuntimeController::getDatumsbereich(FeldSchluessel feld) const {
  return {getDatumsbereichBeginn(feld).getDatum(), getDatumsbereichEnde(feld).getDatum(), *logger_};
}

Wahrheit RuntimeController::ueberschneidenSichDatumsbereiche(const Kombination& kombination,
                                                             const FeldListe& liste) const {
  std::vector<DatumBereich> bisher;
  for (const auto& wert : leser_.lies(kombination, liste).angegeben) {
    const DatumBereich bereich = getDatumsbereich(wert.feld);
    if (bereich.ueberschneidetEinen(bisher)) return Wahr;
    bisher.push_back(bereich);
  }
  return Falsch;
}

Wahrheit RuntimeController::ueberschneidetDatumsbereich(const Kombination& kombination, const FeldAusdruck& referenz,
                                                        const FeldListe& liste) const {
  const IdentifierImpl feld = getIdentifier(kombination, referenz);
  if (wertStatus(feld) != WertStatus::Angegeben) return Falsch;
  const DatumBereich bereich = getDatumsbereich(feld);
  return wenn(std::ranges::any_of(leser_.lies(kombination, liste).angegeben, [&](const Auszug::Wert& wert) {
    return bereich.ueberschneidetSich(getDatumsbereich(wert.feld));
  }));
}

}  // namespace queltorules_30_0
