/*
 * Finds, replaces and judges the parts of a date text in which zeros mean unknown. Everything
 * rests on findeAbschnitt, which locates a part in the text; getTeil reads there and setzeTeil
 * writes there, and the functions that fill in or restore zeros go through these two. Filling in
 * works from the month to the day where the last day of a month is wanted. The error check only
 * reads: it notes which parts are zeros and lets the permitted kind decide which id results.
 */
#include "rules/formats/dates/TeilbekanntesDatum.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/formats/dates/DatumPartsList.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using Id = IFormaleFehlerConstants;

struct Abschnitt {
  std::size_t anfang;
  std::size_t laenge;
};

/// Where the part stands in the text: by position in a format without a separator, else by counting separators.
std::optional<Abschnitt> findeAbschnitt(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  const auto& [wert, format] = datum;
  const std::string trenner = getTrenner(format);
  const std::size_t position = format.find(teil.buchstabe);
  if (trenner.empty()) {
    // This covers a missing part too, since npos is larger than any length.
    if (position >= wert.size()) return std::nullopt;
    // The length runs from the first to the last of the letters: MM in yyyyMMdd starts at 4 and is
    // 2 long.
    return Abschnitt{position, format.rfind(teil.buchstabe) - position + 1};
  }
  if (position == std::string::npos)
    throw std::runtime_error("Illegales TeilbekanntesDatum " + format + ", " + trenner);

  std::size_t anfang = 0;
  // Parts may be shorter or longer than in the format, so separators are counted instead: for the
  // year of 5.11.2017 in d.M.yyyy, two are skipped and the part starts at 5.
  for (std::size_t davor = zaehleZeichen(std::string_view(format).substr(0, position), trenner[0]); davor > 0;
       --davor) {
    anfang = wert.find(trenner, anfang);
    if (anfang == std::string::npos) return std::nullopt;
    ++anfang;
  }
  // The last part has no separator after it and runs to the end of the text.
  return Abschnitt{anfang, std::min(wert.find(trenner, anfang), wert.size()) - anfang};
}

/// Which parts are zeros. A single "0" is never a valid way to say "unknown".
struct Nullen {
  // A part that the format lacks reads as empty and sets none of these flags.
  explicit Nullen(const DatumMitFormat& datum)
      : tag0(getTeil(datum, TAG) == "0"),
        tag00(istPlatzhalter(datum, TAG)),
        monat0(getTeil(datum, MONAT) == "0"),
        monat00(istPlatzhalter(datum, MONAT)),
        jahr0000(istPlatzhalter(datum, JAHR)) {}

  bool tag0;
  bool tag00;
  bool monat0;
  bool monat00;
  bool jahr0000;
};

// The order of the tests decides which error is reported when several apply: 0.00.2017 is reported
// for its day.
int pruefeTagOptional(const Nullen& nullen) {
  if (nullen.tag0) return Id::Tag0StattAngabeOder00;
  if (nullen.monat0) return Id::Monat0StattAngabe;
  if (nullen.monat00) return Id::Monat00StattAngabe;
  return nullen.jahr0000 ? Id::Jahr0000StattAngabe : Id::KeinFehler;
}

// An unknown month requires an unknown day, so 15.00.2017 gives TagOhneMonat. For the same reason
// a day of 0 beside month 00 is told to be 00, without the choice of an actual day.
int pruefeMonatOptional(const Nullen& nullen) {
  if (nullen.tag0) return nullen.monat00 ? Id::Tag0Statt00 : Id::Tag0StattAngabeOder00;
  if (nullen.monat0) return nullen.tag00 ? Id::Monat0StattAngabeOder00 : Id::Monat0Unzulaessig;
  if (nullen.monat00 && !nullen.tag00) return Id::TagOhneMonat;
  return nullen.jahr0000 ? Id::Jahr0000StattAngabe : Id::KeinFehler;
}

int pruefeJahrOptional(const Nullen& nullen) {
  const bool ohneTag = nullen.tag0 || nullen.tag00;
  // A single 0 counts as unknown for the test of the year, and its spelling is reported
  // afterwards: 00.05.0000 gives TagOderMonatOhneJahr, but 00.0.0000 gives Monat0Statt00.
  const bool ohneMonat = nullen.monat0 || nullen.monat00;
  if (nullen.jahr0000 && !(ohneTag && ohneMonat)) return Id::TagOderMonatOhneJahr;
  if (nullen.tag0) return ohneMonat ? Id::Tag0Statt00 : Id::Tag0StattAngabeOder00;
  if (nullen.monat0 && nullen.tag00) return nullen.jahr0000 ? Id::Monat0Statt00 : Id::Monat0StattAngabeOder00;
  if (nullen.monat0) return Id::Monat0Unzulaessig;
  return nullen.monat00 && !nullen.tag00 ? Id::TagOhneMonat : Id::KeinFehler;
}

}  // namespace

std::string getTeil(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  // Asked first, because findeAbschnitt throws when a format with a separator lacks the part.
  if (!teil.kommtVorIn(datum.format)) return {};
  const std::optional<Abschnitt> abschnitt = findeAbschnitt(datum, teil);
  return abschnitt ? datum.wert.substr(abschnitt->anfang, abschnitt->laenge) : std::string();
}

bool setzeTeil(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text) {
  const std::optional<Abschnitt> abschnitt = findeAbschnitt(datum, teil);
  if (!abschnitt) return false;
  // Without separators the other parts must keep their positions.
  const std::size_t laenge = getTrenner(datum.format).empty() ? text.size() : abschnitt->laenge;
  // Equal text counts as no change, which callers see in the result.
  if (datum.wert.compare(abschnitt->anfang, laenge, text) == 0) return false;
  datum.wert.replace(abschnitt->anfang, laenge, text);
  return true;
}

bool istPlatzhalter(const DatumMitFormat& datum, const DatumsBestandteil& teil) {
  return getTeil(datum, teil) == teil.platzhalter;
}

bool ersetzePlatzhalter(DatumMitFormat& datum, const DatumsBestandteil& teil, std::string_view text) {
  return istPlatzhalter(datum, teil) && setzeTeil(datum, teil, text);
}

// Only parts that were really replaced are noted, so known ones stay untouched when
// setzePlatzhalter restores the zeros. The list is not cleared first.
void ersetzeAllePlatzhalter(DatumMitFormat& datum, std::vector<DatumsBestandteil>& ersetzt) {
  if (ersetzePlatzhalter(datum, TAG, "01")) ersetzt.push_back(TAG);
  if (ersetzePlatzhalter(datum, MONAT, "01")) ersetzt.push_back(MONAT);
  // 2000 is a leap year, so 29.02.0000 becomes a real date.
  if (ersetzePlatzhalter(datum, JAHR, "2000")) ersetzt.push_back(JAHR);
}

void setzePlatzhalter(DatumMitFormat& datum, const std::vector<DatumsBestandteil>& teile) {
  for (const DatumsBestandteil& teil : teile) setzeTeil(datum, teil, teil.platzhalter);
}

void ergaenzePlatzhalter(DatumMitFormat& datum, DatumsGrenze grenze) {
  // The month must be settled before the day: for the end of 00.00.2017 it becomes 12, and the day
  // then 31.
  ersetzePlatzhalter(datum, MONAT, grenze.getMonatPlatzhalter());
  if (ersetzePlatzhalter(datum, TAG, "01") && grenze != DatumsGrenze::BEGINN) {
    DatumMitFormat mitJahr = datum;  // the calendar has no year 0000
    ersetzePlatzhalter(mitJahr, JAHR, "2000");
    // Throws std::out_of_range for a month such as 13, by which time the day has already become
    // 01.
    setzeTeil(datum, TAG, std::to_string(parseDatumNachsichtig(mitJahr).end_of_month().day()));
  }
}

boost::posix_time::ptime getVergleichszeitpunkt(const DatumMitFormat& datum) {
  const DatumPartsList teile = datumPartsList(datum);
  const auto istBekannt = [&](const DatumsBestandteil& teil) {
    return teil.kommtVorIn(datum.format) && !istPlatzhalter(datum, teil);
  };
  // The year 4000 puts dates without a year behind those of earlier years, and as a leap year it
  // allows 29 February.
  const int jahr = istBekannt(JAHR) ? findeTeil(teile, JAHR).value_or(1970) : 4000;
  const int monat = istBekannt(MONAT) ? findeTeil(teile, MONAT).value_or(1) : 12;
  const boost::gregorian::date tag = istBekannt(TAG)
                                         ? boost::gregorian::date(jahr, monat, findeTeil(teile, TAG).value_or(1))
                                         : boost::gregorian::date(jahr, monat, 1).end_of_month();

  const int bekannteTeile = istBekannt(JAHR) + istBekannt(MONAT) + istBekannt(TAG);
  if (bekannteTeile == 3) return boost::posix_time::ptime(tag);
  // Fewer known parts subtract fewer milliseconds: 00.12.2017 falls 3 before midnight, 00.00.2017
  // only 2, so the latter sorts later. Fully known dates stand at the start of their day and
  // precede both.
  return {tag, boost::posix_time::hours(24) - boost::posix_time::milliseconds(bekannteTeile + 1)};
}

int getTeilbekanntFehlerId(const DatumMitFormat& datum, int teilBekanntArt) {
  switch (teilBekanntArt) {
    case Bekannt:
      return Id::KeinFehler;
    case TagOptional:
      return pruefeTagOptional(Nullen(datum));
    case MonatOptional:
      return pruefeMonatOptional(Nullen(datum));
    case JahrOptional:
      return pruefeJahrOptional(Nullen(datum));
    default:
      throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(teilBekanntArt));
  }
}

}  // namespace queltorules_30_0
