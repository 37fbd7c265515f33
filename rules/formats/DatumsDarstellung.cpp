#include "rules/formats/DatumsDarstellung.h"

#include <algorithm>

#include "rules/formats/dates/DatumBereichText.h"
#include "rules/formats/dates/DatumsParser.h"
#include "rules/formats/dates/TeilbekanntesDatum.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using namespace DarstellungsSchluessel;
using Ungueltig = UngueltigeDarstellungsInformationException;

std::vector<DatumsBestandteil> leseReihenfolge(const std::string& buchstaben) {
  if (buchstaben == kNichtAngegeben) return {};
  if (!std::ranges::is_permutation(buchstaben, std::string_view("JMT"))) {
    throw Ungueltig("Ungueltige Reihenfolge '" + buchstaben + "' fuer Datumsbestandteile.");
  }
  const auto teil = [](char buchstabe) { return buchstabe == 'J' ? JAHR : buchstabe == 'M' ? MONAT : TAG; };
  return {teil(buchstaben[0]), teil(buchstaben[1]), teil(buchstaben[2])};
}

bool leseNullenOptional(const std::string& wert) {
  if (wert != kNichtAngegeben && wert != "j" && wert != "n") {
    throw Ungueltig("Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '" + wert + "'");
  }
  return wert == "j";
}

std::string konvertiere(std::string_view wert, std::string_view von, std::string_view nach, bool teilbekannt,
                        int jahr) {
  DatumMitFormat quelle{std::string(wert), std::string(von)};
  std::vector<DatumsBestandteil> unbekannt;
  if (teilbekannt) ersetzeAllePlatzhalter(quelle, unbekannt);
  vervollstaendige(quelle, von, true, jahr);
  DatumMitFormat ziel{formatiereDatum(parseDatumNachsichtig(quelle), nach), std::string(nach)};
  setzePlatzhalter(ziel, unbekannt);
  return ziel.wert;
}

}  // namespace

struct DatumsDarstellung::BereichFormat {
  std::string_view datum;
  std::string_view trenner;
};

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& information, int vzJahr)
    : datumTrenner_(information.getWert(kDatumTrenner)),
      datumBereichTrenner_(information.getWert(kDatumBereichTrenner)),
      reihenfolge_(leseReihenfolge(information.getWert(kDatumReihenfolge))),
      nullenOptional_(leseNullenOptional(information.getWert(kDatumNullenOptional))),
      vzJahr_(vzJahr) {
  pruefeTrenner();
}

void DatumsDarstellung::pruefeTrenner() const {
  const bool hatTrenner = datumTrenner_ != kNichtAngegeben;
  const bool hatBereichTrenner = datumBereichTrenner_ != kNichtAngegeben;
  if (hatTrenner && datumTrenner_ == " ") throw Ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
  if (hatTrenner && datumTrenner_.size() > 1) {
    throw Ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
  }
  if (hatBereichTrenner && datumBereichTrenner_.size() != 1) {
    throw Ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
  if (hatTrenner != hatBereichTrenner || hatTrenner == reihenfolge_.empty()) {
    throw Ungueltig(
        "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden.");
  }
  if (nullenOptional_ && istNull(datumTrenner_)) {
    throw Ungueltig("DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert.");
  }
  if (hatTrenner && datumTrenner_ == datumBereichTrenner_) {
    throw Ungueltig("DatumTrenner und DatumBereichTrenner müssen verschieden sein.");
  }
}

std::string DatumsDarstellung::getBereichTrenner(std::string_view vorgabeTrenner) const {
  return datumBereichTrenner_ == kNichtAngegeben ? std::string(vorgabeTrenner) : datumBereichTrenner_;
}

std::string DatumsDarstellung::erzeugeDarstellungsMuster(std::string_view feldFormat) const {
  if (reihenfolge_.empty()) return std::string(feldFormat);
  std::string muster;
  for (const DatumsBestandteil& teil : reihenfolge_) {
    if (!teil.kommtVorIn(feldFormat)) continue;
    if (!muster.empty()) muster += datumTrenner_;
    muster += teil == JAHR    ? "yyyy"
              : teil == MONAT ? getMonatsMuster(nullenOptional_)
                              : getTagesMuster(nullenOptional_);
  }
  return muster;
}

std::string DatumsDarstellung::parse(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const {
  return konvertiere(wert, erzeugeDarstellungsMuster(feldFormat), feldFormat, teilbekannt, vzJahr_);
}

std::string DatumsDarstellung::formatiere(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const {
  return konvertiere(wert, feldFormat, erzeugeDarstellungsMuster(feldFormat), teilbekannt, vzJahr_);
}

std::string DatumsDarstellung::parseBereich(std::string_view wert, std::string_view feldFormat,
                                            std::string_view vorgabeTrenner, int jahreswechsel) const {
  return konvertiereBereich(wert, {erzeugeDarstellungsMuster(feldFormat), getBereichTrenner(vorgabeTrenner)},
                            {feldFormat, vorgabeTrenner}, jahreswechsel);
}

std::string DatumsDarstellung::formatiereBereich(std::string_view wert, std::string_view feldFormat,
                                                 std::string_view vorgabeTrenner, int jahreswechsel) const {
  return konvertiereBereich(wert, {feldFormat, vorgabeTrenner},
                            {erzeugeDarstellungsMuster(feldFormat), getBereichTrenner(vorgabeTrenner)}, jahreswechsel);
}

std::string DatumsDarstellung::konvertiereBereich(std::string_view wert, const BereichFormat& von,
                                                  const BereichFormat& nach, int jahreswechsel) const {
  const std::vector<std::string> teile = teileText(wert, von.trenner);
  const auto [beginnJahr, endeJahr] =
      bestimmeJahre(teile[0], teile[1], von.datum, istTagMonatMitPunkt(von.datum), vzJahr_, jahreswechsel);
  return konvertiere(teile[0], von.datum, nach.datum, false, beginnJahr) + std::string(nach.trenner) +
         konvertiere(teile[1], von.datum, nach.datum, false, endeJahr);
}

bool DatumsDarstellung::istTagMonatMitPunkt(std::string_view format) const {
  return istTagVorMonat() && datumTrenner_ == "." && istTagMonatOhneJahr(format);
}

bool DatumsDarstellung::istTagVorMonat() const {
  return std::ranges::find(reihenfolge_, TAG) < std::ranges::find(reihenfolge_, MONAT);
}

int DatumsDarstellung::getMinLaenge(std::string_view feldFormat) const {
  return static_cast<int>(erzeugeDarstellungsMuster(feldFormat).size());
}

int DatumsDarstellung::getMaxLaenge(std::string_view feldFormat) const {
  std::string muster = erzeugeDarstellungsMuster(feldFormat);
  if (istTagMonatMitPunkt(muster)) muster += '.';
  if (muster.find("dd") == std::string::npos) muster = replaceAll(muster, "d", "dd");
  if (muster.find("MM") == std::string::npos) muster = replaceAll(muster, "M", "MM");
  return static_cast<int>(muster.size());
}

int DatumsDarstellung::getMinLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const {
  return 2 * getMinLaenge(feldFormat) + static_cast<int>(getBereichTrenner(vorgabeTrenner).size());
}

int DatumsDarstellung::getMaxLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const {
  return 2 * getMaxLaenge(feldFormat) + static_cast<int>(getBereichTrenner(vorgabeTrenner).size());
}

}  // namespace queltorules_30_0
