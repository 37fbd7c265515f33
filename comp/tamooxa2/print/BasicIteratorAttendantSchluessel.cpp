// The display texts of keys for legal forms and religions.

#include <limits>
#include <string_view>
#include <utility>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/BasicIteratorAttendant.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace tamo::print2 {
namespace {

// The common answer for a missing field, a malformed key and a key without a name, so callers
// cannot tell these cases apart by the text.
constexpr const char* kSchluesselUnbekannt = "Schlüssel unbekannt";

// Searched from top to bottom by mapRechtsform. The keys are unique, so the order has no effect on
// the result. The numbering has gaps: 17, 18 or 30, for example, have no entry and come out as
// unknown.
constexpr std::pair<int, const char*> kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// The first year with the new names: 2012 itself already uses neuerName, 2011 still alterName.
constexpr int kJahrDerNeuenNamen = 2012;
/// The filing names this religion itself, in a second field.
constexpr std::string_view kSonstigeReligion = "10";

/// A name is null for the years in which the key did not exist.
struct Religion {
  // Compared as text, so the leading zero counts: "01" is found, "1" is not.
  std::string_view schluessel;
  // Used from kJahrDerNeuenNamen on, alterName before it. At least one of the two is set in each
  // row of the table.
  const char* neuerName;
  const char* alterName;
  // The first year in which the key is valid. The default is the smallest int, so a row without a
  // year has no lower limit.
  int seit = std::numeric_limits<int>::min();
};

// Key "10" is left out on purpose of the lookup: mapReligion handles it before it calls
// religionsname. A new row needs a key that is not in the table yet, because the first row with a
// name for the year wins.
constexpr Religion kReligionen[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch", "römisch-katholisch"},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", nullptr, "evangelisch-uniert"},
    {"07", "Französisch-reformiert", "franz. reformiert"},
    {"08", nullptr, "israelitisch"},
    {"09", nullptr, "jüdisch"},
    {"11", "nicht kirchensteuerpflichtig", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg", "israelitisch-württembergisch"},
    {"13", "Freireligiöse Landesgemeinde Baden", "freireligiös - badisch"},
    {"14", "Freireligiöse Landesgemeinde Pfalz", "freireligiös - Pfalz"},
    {"15", "Freireligiöse Gemeinde Mainz", "freireligiös - Mainz"},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach", "freireligiöse Gemeinde Offenbach"},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg", "evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen", "evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "Jüdische Gemeinde Hannover", "jüdische Gemeinde Hannover", 2000},
    {"24", "Jüdische Gemeinde Hamburg", "jüdische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", nullptr},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", nullptr},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", nullptr},
    {"28", "Israelitisch (Saarland)", nullptr},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)", nullptr},
};

// Finds the name of a key for a year. "24" gives "jüdische Gemeinde Hamburg" in 2006 and "Jüdische
// Gemeinde Hamburg" in 2012, but is unknown in 2005, before its first year.
const char* religionsname(std::string_view schluessel, int jahr) {
  for (const Religion& religion : kReligionen) {
    if (religion.schluessel != schluessel || jahr < religion.seit) continue;
    // A null name does not end the search. As no other row has the same key, the loop then runs
    // out and the key is unknown: "06" is "evangelisch-uniert" in 2011 and unknown in 2012, and
    // "25" is unknown in 2011.
    if (const char* name = jahr >= kJahrDerNeuenNamen ? religion.neuerName : religion.alterName) return name;
  }
  return kSchluesselUnbekannt;
}

/// The number of the field that spells out the religion of a key field; empty when there is none.
std::string partnerfeld(const std::string& feldnummer) {
  // Checked before the conversion, which therefore sees exactly seven digits, a number that fits
  // into an int.
  if (feldnummer.size() != 7 || !util::isDigits(feldnummer)) return {};
  const int nummer = util::fromString<int>(feldnummer);
  // Two groups of the same shape, 1000 apart or nearly so in their numbers: one single field and a
  // run of twelve each. Only these have a partner, always 20 higher, so the run 100410 to 100421
  // maps to 100430 to 100441 without overlapping itself.
  const bool hatPartner = nummer == 100402 || (nummer >= 100410 && nummer <= 100421) || nummer == 101002 ||
                          (nummer >= 101010 && nummer <= 101021);
  // The conversion to a number drops the leading zero, and the padding restores it: "0100402"
  // becomes 100402, then 100422, then "0100422".
  return hatPartner ? util::padLeft(util::toString(nummer + 20), 7, '0') : "";
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides share this signature
std::string BasicIteratorAttendant::mapRechtsform(BaseIntrusivePtr<DataField> feld) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::mapRechtsform");
  if (!feld || !util::isInteger(feld->getWert())) return kSchluesselUnbekannt;
  // The default 0 is not a key of the table, so a number that cannot be converted ends as unknown
  // too.
  const int gesucht = util::fromStringOrDefault(feld->getWert(), 0);
  for (const auto& [schluessel, name] : kRechtsformen) {
    if (schluessel == gesucht) return name;
  }
  return kSchluesselUnbekannt;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides share this signature
std::string BasicIteratorAttendant::mapReligion(FormatState* state, BaseIntrusivePtr<DataField> feld,
                                                int veranlagungszeitraum) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::mapReligion");
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service;
  // Comes before the check of the field, so without the service the result is empty for every key,
  // even though only key "10" reads from it. A null field gives the unknown text only when the
  // service is there.
  if (!getDataSetService(state, service)) return {};
  if (!feld) return kSchluesselUnbekannt;

  oxa2::logDebug("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
  oxa2::logDebug("Religionskey wird ersetzt");
  if (feld->getWert() != kSonstigeReligion) return religionsname(feld->getWert(), veranlagungszeitraum);

  oxa2::logDebug("freieReligionField gelesen.");
  // The field number is the part of the Kennung after the last "/". For a Kennung that ends in
  // "/0100402" the text is taken from field 0100422 and printed as it was entered.
  if (const auto partner = service->getFeld(partnerfeld(util::substringAfterLast(feld->getKennung(), "/")))) {
    return partner->getWert();
  }
  // Reached when no partner field is found. The capital letter follows the change of names in
  // 2012.
  return veranlagungszeitraum >= kJahrDerNeuenNamen ? "Sonstige" : "sonstige";
}

}  // namespace tamo::print2
