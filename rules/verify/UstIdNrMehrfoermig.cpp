// The states that have several forms of VAT identification number, mostly one for companies and one for persons.

#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/formats/dates/Kalender.h"
#include "rules/verify/UstIdNrValidatoren.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0::ustid {
namespace {

using namespace ziffern;

bool liegtIn(std::int64_t wert, std::int64_t von, std::int64_t bis) { return wert >= von && wert <= bis; }

std::int64_t monatsfeld(std::string_view nr) { return zahl(nr.substr(2, 2)); }

/// Whether the number starts with a date of birth, year first, once the given month stands in its month field.
bool beginntMitGeburtstag(std::string_view nr, std::int64_t monat) {
  // Callers subtract the century or sex offset without a check of their own, so zero and negative
  // months end here. The two characters written below also rely on this range.
  if (!liegtIn(monat, 1, 12)) return false;
  std::string datum(nr.substr(0, 6));
  datum[2] = static_cast<char>('0' + monat / 10);
  datum[3] = static_cast<char>('0' + monat % 10);
  return istGueltigesDatum(datum, "yyMMdd");
}

bool istBulgarischeFirma(std::string_view nr) {
  int rest = gewichteteSumme(nr, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
  // The second set of weights is used only when the first leaves 10; if it leaves 10 as well, the
  // check digit is 0.
  if (rest == 10) rest = gewichteteSumme(nr, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10;
  return rest == ziffer(nr[8]);
}

/// 20 or 40 on top of the month tells the century.
bool istBulgarischePerson(std::string_view nr) {
  // The remainder by 20 turns 21 and 41 into January, while 13 to 20 become no month. The limit of
  // 52 is needed because 61 would also turn into 1.
  return monatsfeld(nr) <= 52 && beginntMitGeburtstag(nr, monatsfeld(nr) % 20) &&
         gewichteteSumme(nr, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == ziffer(nr[9]);
}

/// Women have 50 on top of the month.
bool beginntMitTschechischemGeburtstag(std::string_view nr) {
  const auto monat = monatsfeld(nr);
  // 53 becomes March. Fields from 13 to 50 end up at zero or below and are refused by
  // beginntMitGeburtstag.
  return beginntMitGeburtstag(nr, monat > 12 ? monat - 50 : monat);
}

/// Birth numbers have had ten digits since 1954, and nobody is born in a year yet to come.
bool istNeueTschechischeGeburtsnummer(std::string_view nr) {
  const auto jahr = zahl(nr.substr(0, 2));
  return zahl(nr) % 11 == 0 && beginntMitTschechischemGeburtstag(nr) &&
         (jahr >= 54 || jahr <= boost::gregorian::day_clock::local_day().year() % 100);
}

int tschechischePruefziffer(std::string_view siebenZiffern) {
  // Remainders 0 and 10 both give 1, and remainder 1 gives 0. A longer number may be passed, since
  // only seven digits have weights.
  return (11 - gewichteteSumme(siebenZiffern, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
}

char spanischerPersonenbuchstabe(std::int64_t nummer) { return "TRWAGMYFPDXBNJZSQVHLCKE"[nummer % 23]; }

bool istBritischeBehoerde(std::string_view nr) {
  return hatZiffern(nr.substr(2), 3) && nr.starts_with(zahl(nr.substr(2)) < 500 ? "GD" : "HA");
}

bool hatIrischenPruefbuchstaben(std::string_view siebenZiffern, int zuschlag, char buchstabe) {
  return hatZiffern(siebenZiffern, 7) &&
         buchstabe ==
             "WABCDEFGHIJKLMNOPQRSTUV"[(gewichteteSumme(siebenZiffern, {8, 7, 6, 5, 4, 3, 2}) + zuschlag) % 23];
}

}  // namespace

bool giltBG(std::string_view nr) {
  if (hatZiffern(nr, 9)) return istBulgarischeFirma(nr);
  if (!hatZiffern(nr, 10)) return false;
  const bool auslaender = gewichteteSumme(nr, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == ziffer(nr[9]);
  const bool sonstiger = gewichteteSumme(nr, {4, 3, 2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
  // Ten digits do not show which kind of number it is, so one fitting rule out of three is enough.
  return auslaender || sonstiger || istBulgarischePerson(nr);
}

bool giltCZ(std::string_view nr) {
  if (hatZiffern(nr, 8)) return nr[0] != '9' && tschechischePruefziffer(nr) == ziffer(nr[7]);
  if (hatZiffern(nr, 10)) return istNeueTschechischeGeburtsnummer(nr);
  if (!hatZiffern(nr, 9)) return false;
  // Nine digits with a leading 6 are not read as a birth number. 610000006 has the sum 8, which
  // gives 3, and 9 - 3 = 6 is the last digit.
  if (nr[0] == '6') return 9 - tschechischePruefziffer(nr.substr(1)) == ziffer(nr[8]);
  // Nine-digit birth numbers carry no checksum, so only the date and a year up to 53 are tested.
  return zahl(nr.substr(0, 2)) <= 53 && beginntMitTschechischemGeburtstag(nr);
}

bool giltES(std::string_view nr) {
  if (nr.size() != 9 || !hatZiffern(nr.substr(1, 7), 7)) return false;
  const char art = nr[0];
  const char kontrolle = nr[8];
  const std::string_view mitte = nr.substr(1, 7);
  const int pruefziffer = bisZumZehner(luhnSumme(mitte));
  // The kinds A to H, J, U and V end here only with a digit. With a letter they go on to the next
  // line, so for them check value 3 may be written as 3 or as C.
  if (istZiffer(kontrolle)) return istEinesVon(art, "ABCDEFGHJUV") && ziffer(kontrolle) == pruefziffer;
  if (istEinesVon(art, "ABCDEFGHNPQRSW")) return kontrolle == "JABCDEFGHI"[pruefziffer];
  if (istZiffer(art)) return kontrolle == spanischerPersonenbuchstabe(zahl(nr.substr(0, 8)));
  // X, Y and Z stand for a leading 0, 1 and 2: Y1234567 is reckoned as 11234567, which leaves 10
  // and needs X.
  if (istEinesVon(art, "XYZ")) return kontrolle == spanischerPersonenbuchstabe((art - 'X') * 10'000'000 + zahl(mitte));
  return istEinesVon(art, "KLM") && kontrolle == spanischerPersonenbuchstabe(zahl(mitte));
}

bool giltFR(std::string_view nr) {
  if (nr.size() != 11 || !hatZiffern(nr.substr(2), 9)) return false;
  const auto nummer = zahl(nr.substr(2));
  if (alle(nr, istZiffer)) return (100 * nummer + 12) % 97 == zahl(nr.substr(0, 2));

  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  if (!istEinesVon(nr[0], kAlphabet) || !istEinesVon(nr[1], kAlphabet)) return false;
  const auto erstes = static_cast<int>(kAlphabet.find(nr[0]));
  const auto zweites = static_cast<int>(kAlphabet.find(nr[1]));
  const int schluessel = istZiffer(nr[0]) ? 24 * erstes + zweites - 10 : 34 * erstes + zweites - 100;
  return schluessel % 11 == (nummer + 1 + schluessel / 11) % 11;
}

bool giltGB(std::string_view nr) {
  if (nr.size() == 5) return istBritischeBehoerde(nr);
  const bool mitFiliale = hatZiffern(nr, 12) && !nr.ends_with("000");
  if ((!hatZiffern(nr, 9) && !mitFiliale) || zahl(nr.substr(0, 9)) == 0) return false;

  // Each of the two checksums has ranges that were never issued with it.
  const int summe = gewichteteSumme(nr, {8, 7, 6, 5, 4, 3, 2, 10, 1});
  const auto nummer = zahl(nr.substr(0, 7));
  // The weights 10 and 1 bring the check pair into the sum. 100000089 gives 97 and passes.
  // 100000034 gives 42, fits only after adding 55, and is refused because 1000000 lies in the
  // barred range.
  if (summe % 97 != 0) return (summe + 55) % 97 == 0 && !liegtIn(nummer, 1, 1'000'000);
  return !liegtIn(nummer, 100'000, 999'999) && !liegtIn(nummer, 9'490'001, 9'700'000) && nummer <= 9'990'000;
}

bool giltIE(std::string_view nr) {
  if (nr.size() == 9) {
    // The ninth character adds 9 for A, 18 for B and so on. 6433435OA reaches 144 + 9 = 153, which
    // leaves 15, the letter O.
    return istEinesVon(nr[8], "ABCDEFGHI") && hatIrischenPruefbuchstaben(nr.substr(0, 7), 9 * (nr[8] - 'A' + 1), nr[7]);
  }
  if (nr.size() != 8) return false;
  // In the form with a letter in second place, the first digit moves to the end behind a 0 and the
  // letter is not counted. 8D79739I is reckoned as 0797398.
  if (istBuchstabe(nr[1])) return hatIrischenPruefbuchstaben('0' + std::string(nr.substr(2, 5)) + nr[0], 0, nr[7]);
  return hatIrischenPruefbuchstaben(nr.substr(0, 7), 0, nr[7]);
}

bool giltLT(std::string_view nr) {
  if ((!hatZiffern(nr, 9) && !hatZiffern(nr, 12)) || nr[nr.size() - 2] != '1') return false;
  // The weights run from 1 to 9 and start over; the second attempt begins with 3.
  const auto rest = [nr](std::size_t erstesGewicht) {
    std::size_t summe = 0;
    // For twelve digits the second attempt uses 3 to 9 and then 1 to 4.
    for (std::size_t i = 0; i + 1 < nr.size(); ++i) summe += ((erstesGewicht - 1 + i) % 9 + 1) * ziffer(nr[i]);
    return static_cast<int>(summe % 11);
  };
  return rest(1) == ziffer(nr.back()) || rest(3) % 10 == ziffer(nr.back());
}

bool giltLV(std::string_view nr) {
  // The checksum includes the last digit. A number that misses it still passes if it begins with a
  // date, day first.
  return hatZiffern(nr, 11) && (gewichteteSumme(nr, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3 ||
                                istGueltigesDatum(nr.substr(0, 6), "ddMMyy"));
}

}  // namespace queltorules_30_0::ustid
