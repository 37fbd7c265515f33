/*
 * Checks, converts and compares a single date, and gives the range format the parts it shares.
 * Validation works on the value as the caller shows it: the field's format becomes a display
 * pattern, a missing year and unknown parts are filled in, and only then is the date parsed and
 * its year tested. Converting is left to the DarstellungsFormat, while comparing reads both values
 * in the field's own format.
 */
#include "rules/formats/FormatDefinitionDatum.h"

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/TextPruefung.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/dates/TeilbekanntesDatum.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/results/ValidationLogger.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using namespace FormaleFehlerSchluessel;
using Id = IFormaleFehlerConstants;

constexpr int kMindestjahr = 1900;

// The number is used as an index, so the names must stand in the order of the constants; a number
// outside the range gives an empty name.
std::string getName(int teilBekanntArt) {
  constexpr const char* kNamen[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
  return teilBekanntArt >= Bekannt && teilBekanntArt <= JahrOptional ? kNamen[teilBekanntArt] : "";
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDatumDef& def)
    : FormatDefinitionDatum(def, "Datum", def.format) {
  // Set here and not in the protected constructor, so a range does not get this entry.
  parameter_.setze(IMetaFeld::KEY_TeilBekanntArt, getName(teilBekanntArt_));
}

FormatDefinitionDatum::FormatDefinitionDatum(const FormatDatumDef& def, const char* feldtyp,
                                             const std::string& wertFormat)
    : format_(def.format), pruefeMindestjahr_(def.pruefeMindestjahr), teilBekanntArt_(def.teilBekanntArt) {
  parameter_.setze(IMetaFeld::KEY_Feldtyp, std::string(feldtyp));
  // Both bounds are the length of the format itself, so "yyyyMMdd" gives 8 and 8.
  parameter_.setze(IMetaFeld::KEY_MinLaenge, static_cast<int>(wertFormat.size()));
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, static_cast<int>(wertFormat.size()));
  parameter_.setze(IMetaFeld::KEY_Format, replaceChar(replaceChar(wertFormat, 'd', 'T'), 'y', 'J'));
}

int FormatDefinitionDatum::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const {
  const ValidationLogger& logger = *kontext.getValidationLogger();
  if (logger.isDebugEnabled()) logger.debug("Validiere Datum <###> .");

  const DarstellungsFormat& darstellung = *kontext.getDarstellungsFormat();
  const std::string muster = darstellung.erzeugeDarstellungsMuster(format_);
  const auto melde = [&](int fehlerId, std::string_view errorKey) {
    return meldeDatumFehler(kontext, erzeugeAnzeigeFormat(muster), fehlerId, errorKey);
  };

  DatumMitFormat datum{kontext.getWert(), muster};
  // Has to come before the steps below, which expect a complete date; the added year also decides
  // whether 29 February exists. Only this branch reads meta.
  if (istTagMonatOhneJahr(format_)) {
    vervollstaendige(datum, format_, darstellung.istTagMonatMitPunkt(format_), nichtNull(meta, "meta")->getVZJahr());
  }
  // The shape is tested first, then which parts are unknown. The placeholders are replaced last,
  // because the parser below needs a full date and the check needs to see the gaps.
  if (teilBekanntArt_ != Bekannt) {
    if (!istParsebar(datum)) return melde(Id::DatumFormat, kDatumFormatFalsch);
    const int fehlerId = getTeilbekanntFehlerId(datum, teilBekanntArt_);
    if (fehlerId != Id::KeinFehler) return meldeFormalenFehler(kDatumFalsch, fehlerId, kontext);
    std::vector<DatumsBestandteil> ersetzt;
    ersetzeAllePlatzhalter(datum, ersetzt);
  }

  const std::optional<boost::gregorian::date> tag = versucheParseDatum(datum);
  if (!tag) return melde(Id::DatumFormat, kDatumFormatFalsch);
  return istZuFrueh(tag->year()) ? melde(Id::DatumVor1900, kDatumFalsch) : FormatGueltig;
}

std::string FormatDefinitionDatum::convert(const std::string& wert, const DarstellungsFormat& format,
                                           bool zurOberflaeche, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return wert;
  const bool teilbekannt = teilBekanntArt_ != Bekannt;
  return zurOberflaeche ? format.formatiere(wert, format_, teilbekannt) : format.parse(wert, format_, teilbekannt);
}

int FormatDefinitionDatum::vergleicheWerte(const std::string& a, const std::string& b) const {
  // Compared as dates, since as text "02012020" would sort before "31122019" in a format that
  // starts with the day.
  return vergleicheGeordnet(getVergleichszeitpunkt({a, format_}), getVergleichszeitpunkt({b, format_}));
}

std::string FormatDefinitionDatum::erzeugeAnzeigeFormat(std::string_view muster) {
  // Double letters shrink to one first, so "d" and "dd" both end as "TT"; replacing "d" directly
  // would turn "dd" into "TTTT". The month works the same way.
  const std::string mitTag = replaceAll(replaceAll(muster, "dd", "d"), "d", "TT");
  return replaceChar(replaceAll(replaceAll(mitTag, "MM", "M"), "M", "MM"), 'y', 'J');
}

bool FormatDefinitionDatum::istZuFrueh(int jahr) const { return pruefeMindestjahr_ && jahr < kMindestjahr; }

int FormatDefinitionDatum::meldeDatumFehler(const FormatPruefKontext& kontext, const std::string& anzeigeFormat,
                                            int fehlerId, std::string_view errorKey) const {
  // The placeholder comes from a virtual method, so a range fills its own one in its messages.
  return meldeFormalenFehler(errorKey, fehlerId, kontext, {{getFormatPlatzhalter(), anzeigeFormat}});
}

}  // namespace queltorules_30_0
