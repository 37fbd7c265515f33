/*
 * Handles a value made of two dates of one format, and takes the parameters, the year check, the
 * reporting and the comparison of dates from the single-date class. The separator has two forms:
 * validation looks for the one the DarstellungsFormat chooses, comparison for the field's own.
 * Validation stops at the first error, going from the separator to the two dates, then to their
 * order and the earliest year.
 */
#include "rules/formats/FormatDefinitionDatumBereich.h"

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/dates/DatumBereichText.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace queltorules_30_0 {

using namespace FormaleFehlerSchluessel;

// The base class receives the format of the whole value for its length parameters: "yyyyMMdd"
// joined by "-" gives 8 + 1 + 8 = 17. getFormat() still returns the format of one date.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDatumBereichDef& def)
    : FormatDefinitionDatum({.format = def.format, .pruefeMindestjahr = def.pruefeMindestjahr}, "DatumBereich",
                            std::string(def.format) + def.vorgabeTrenner + def.format),
      vorgabeTrenner_(def.vorgabeTrenner),
      jahreswechsel_(def.jahreswechsel) {}

int FormatDefinitionDatumBereich::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
  using Id = IFormaleFehlerConstants;
  const DarstellungsFormat& darstellung = *kontext.getDarstellungsFormat();
  const std::string muster = darstellung.erzeugeDarstellungsMuster(getFormat());
  const std::string trenner = darstellung.getBereichTrenner(vorgabeTrenner_);
  const auto melde = [&](int fehlerId, std::string_view errorKey) {
    return meldeDatumFehler(kontext, erzeugeAnzeigeFormat(muster + trenner + muster), fehlerId, errorKey);
  };

  const std::string& wert = kontext.getWert();
  // Comes before the split, because the code below reads two parts.
  if (wert.find(trenner) == std::string::npos) return melde(Id::BereichFormat, kDatumBereichTrennerFehlt);

  std::vector<DatumMitFormat> teile;
  zerlegeDatumBereich(wert, trenner, muster, darstellung.istTagMonatMitPunkt(getFormat()),
                      nichtNull(meta, "meta")->getVZJahr(), jahreswechsel_, teile);
  const std::optional<boost::gregorian::date> beginn = versucheParseDatum(teile[0]);
  const std::optional<boost::gregorian::date> ende = versucheParseDatum(teile[1]);
  if (!beginn || !ende) return melde(Id::BereichFormat, kDatumBereichFormatFalsch);
  // Equal dates pass, so a range may cover a single day.
  if (*ende < *beginn) return melde(Id::BereichEndeVorAnfang, kDatumBereichNichtGueltig);
  // The end is no earlier than the start by now, so testing the start's year covers both.
  return istZuFrueh(beginn->year()) ? melde(Id::BereichVor1900, kDatumBereichDatumFalsch) : FormatGueltig;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert, const DarstellungsFormat& format,
                                                  bool zurOberflaeche,
                                                  const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return wert;
  return zurOberflaeche ? format.formatiereBereich(wert, getFormat(), vorgabeTrenner_, jahreswechsel_)
                        : format.parseBereich(wert, getFormat(), vorgabeTrenner_, jahreswechsel_);
}

int FormatDefinitionDatumBereich::vergleicheWerte(const std::string& a, const std::string& b) const {
  // Expects the field's own form. Ranges with the same start but different ends give 0, so 0 does
  // not mean that the values are equal.
  return FormatDefinitionDatum::vergleicheWerte(teileText(a, vorgabeTrenner_)[0], teileText(b, vorgabeTrenner_)[0]);
}

}  // namespace queltorules_30_0
