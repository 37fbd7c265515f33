/*
 * Turns date texts into dates and back, and completes texts that lack a part. Reading goes through
 * datumPartsList, whose numbers Zahlen fills up with defaults and checks against the calendar; the
 * strict, optional and lenient readers differ only in how they treat a failure. The completing
 * functions change text and format together, so that the two still fit each other when read
 * afterwards.
 */
#include "rules/formats/dates/DatumsParser.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "rules/formats/dates/DatumPartsList.h"
#include "rules/formats/dates/Kalender.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using boost::gregorian::date;

struct Zahlen {
  // An empty list yields 1 January 1970, a valid date, so a failed read cannot be recognised from
  // these numbers alone.
  explicit Zahlen(const DatumPartsList& teile)
      : jahr(findeTeil(teile, JAHR).value_or(1970)),
        monat(findeTeil(teile, MONAT).value_or(1)),
        tag(findeTeil(teile, TAG).value_or(1)) {}

  // A month outside 1 to 12 has 0 days, so no day passes. The year 1400 is the earliest that Boost
  // accepts.
  bool istGueltig() const { return jahr >= 1400 && tag >= 1 && tag <= getTageImMonat(monat, istSchaltjahr(jahr)); }
  // For numbers that make no date Boost throws an exception derived from std::out_of_range.
  date alsDatum() const { return date(jahr, monat, tag); }

  int jahr;
  int monat;
  int tag;
};

std::string zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + std::to_string(zahl); }

/// "dd" and "MM" count before a single letter.
std::size_t findePosition(std::string_view format, std::string_view buchstaben) {
  const std::size_t position = format.find(buchstaben);
  return position != std::string_view::npos ? position : format.find(buchstaben.front());
}

}  // namespace

bool istParsebar(const DatumMitFormat& datum) { return !datumPartsList(datum).empty(); }

date parseDatum(const DatumMitFormat& datum) {
  if (const std::optional<date> tag = versucheParseDatum(datum)) return *tag;
  throw std::runtime_error(istParsebar(datum)
                               ? "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."
                               : "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
}

std::optional<date> versucheParseDatum(const DatumMitFormat& datum) {
  const DatumPartsList teile = datumPartsList(datum);
  const Zahlen zahlen(teile);
  // The emptiness test is needed besides istGueltig, because the defaults would pass as a date.
  if (teile.empty() || !zahlen.istGueltig()) return std::nullopt;
  return zahlen.alsDatum();
}

date parseDatumNachsichtig(const DatumMitFormat& datum) { return Zahlen(datumPartsList(datum)).alsDatum(); }

date parseDatumMitJahr(DatumMitFormat& datum, int jahr) {
  ergaenzeJahr(datum, jahr);
  const Zahlen zahlen(datumPartsList(datum));
  // Adding 2023 to 29.02. makes a text that fits its format but is no date, so not-a-date comes
  // back.
  return zahlen.istGueltig() ? zahlen.alsDatum() : date();
}

date parseDatumMitGrenze(DatumMitFormat& datum, DatumsGrenze grenze, int jahr) {
  try {
    // The year comes first, since the last day of February depends on it.
    ergaenzeJahr(datum, jahr);
    ergaenzeMonatUndTag(datum, grenze);
    return parseDatumNachsichtig(datum);
  } catch (const std::out_of_range&) {
    // The text keeps whatever was added before the exception.
    return {};
  }
}

std::string formatiereDatum(const date& datum, std::string_view format) {
  if (datum.is_special()) throw std::out_of_range("Ein ungültiges Datum kann nicht formatiert werden.");
  const std::string jahr = std::to_string(datum.year());

  // Keyed by position, the map puts the parts in the order of the format. Parts that the format
  // lacks all land on npos and are erased together.
  std::map<std::size_t, std::string> nachPosition{{findePosition(format, "dd"), zweistellig(datum.day())},
                                                  {findePosition(format, "MM"), zweistellig(datum.month())},
                                                  {format.find("yyyy"), jahr}};
  nachPosition.erase(std::string_view::npos);
  std::vector<std::string> teile;
  teile.reserve(3);
  for (const auto& [position, teil] : nachPosition) teile.push_back(teil);
  if (teile.empty()) teile = {std::to_string(datum.day()), std::to_string(datum.month()), jahr};

  const std::string trenner = getTrenner(format);
  // The format dd.MM. ends with its separator, so 5 March becomes 05.03. with the final dot.
  return join(teile, trenner) + (format.ends_with(trenner) ? trenner : "");
}

void ergaenzeJahr(DatumMitFormat& datum, int jahr) {
  if (JAHR.kommtVorIn(datum.format)) return;
  const std::string trenner = getTrenner(datum.format);
  // The format alone decides whether a separator is added: 24.12 with dd.MM becomes 24.12.2023
  // with dd.MM.yyyy.
  if (!datum.format.ends_with(trenner)) {
    datum.format += trenner;
    datum.wert += trenner;
  }
  datum.format += "yyyy";
  datum.wert += std::to_string(jahr);
}

void ergaenzeMonatUndTag(DatumMitFormat& datum, DatumsGrenze grenze) {
  const std::string trenner = getTrenner(datum.format);
  // The month goes in before the day, because the day is put in front of it and its last value
  // depends on it.
  if (!MONAT.kommtVorIn(datum.format)) {
    datum = {grenze.getMonatPlatzhalter() + trenner + datum.wert, "MM" + trenner + datum.format};
  }
  if (!TAG.kommtVorIn(datum.format)) {
    datum = {"01" + trenner + datum.wert, "dd" + trenner + datum.format};
    if (grenze != DatumsGrenze::BEGINN) {
      // The 01 set above makes the text readable, so that the month's last day can be asked for:
      // 02.2016 becomes 01.02.2016, then 29.02.2016. A last day has two digits, so it replaces the
      // 01 exactly.
      datum.wert.replace(0, 2, std::to_string(parseDatumNachsichtig(datum).end_of_month().day()));
    }
  }
}

void gleicheSchlusstrennerAn(DatumMitFormat& datum) {
  const std::string trenner = getTrenner(datum.format);
  const bool imWert = datum.wert.ends_with(trenner);
  if (imWert != datum.format.ends_with(trenner)) (imWert ? datum.format : datum.wert) += trenner;
}

void vervollstaendige(DatumMitFormat& datum, std::string_view format, bool angleichen, int jahr) {
  // Asked first, since the format may be a view of the one that is about to grow.
  const bool ohneJahr = istTagMonatOhneJahr(format);
  // This must precede the year: 24.12 with the format dd.MM. would otherwise become 24.122023,
  // which does not fit.
  if (angleichen) gleicheSchlusstrennerAn(datum);
  if (ohneJahr) ergaenzeJahr(datum, jahr);
}

}  // namespace queltorules_30_0
