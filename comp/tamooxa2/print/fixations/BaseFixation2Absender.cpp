// The sender blocks of the first page.

#include <cstddef>
#include <string_view>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "comp/tamooxa2/print/fixations/Feldleser.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace tamo::print2::businesslogic {
namespace {

// Positions in Namensfelder and in Anschriftfelder.
enum : std::size_t { kBezeichnung = 0, kAlternativname = 1, kVorname = 3, kNachname = 4, kTelefon = 7, kEmail = 8 };
// kVorPlz is read for the second address alone, and kPostfach for the post-box address alone.
enum : std::size_t { kStrasse = 0, kHausnummer = 1, kZusatz = 2, kPlz = 4, kOrt = 5, kVorPlz = 6, kPostfach = 7 };

// The two address lines as they go to strasseMitHausNr and plzort. For a post box, strasse holds
// the "Postfach ..." text; both stay empty when no address was found.
struct Anschrift {
  std::string strasse;
  std::string ort;
};

/// Writes the variables of one sender block.
class Absenderblock {
 public:
  // Keeps references to both maps, so they must outlive the block. With nummer 2 each variable
  // name begins with "export.absender.2.", which keeps several senders apart in one map.
  Absenderblock(const SimplyTypedMap& konfiguration, SimplyTypedMap& ziel, int nummer)
      : konfiguration_(konfiguration), ziel_(ziel), stamm_("export.absender." + util::toString(nummer) + ".") {}

  std::string variable(const char* name) const { return stamm_ + name; }

  /// What stands before "telefonnr" or "email".
  std::string praefix(const char* name) const {
    // A prefix that is not configured counts as empty, so the value is then printed bare.
    return konfiguration_.getStringVariable(std::string("absender.prefix.") + name).value_or("");
  }

  // Writes empty values too; leaving a variable unset is up to the caller.
  void setze(const char* name, std::string_view wert) { ziel_.setStringVariable(variable(name), wert); }

  // For a value that has already been read. An empty one leaves the variable unset, so that the
  // prefix does not stand alone.
  void setzeKontakt(const char* name, const std::string& wert) {
    if (!wert.empty()) setze(name, praefix(name) + wert);
  }

  /// Leaves the reading of the fields to the fixation; an empty `email` names none.
  void exportKontakt(BaseFixation2& fixation, FormatState* state, const std::string& telefon,
                     const std::string& email) {
    // The ids must be complete paths here, since no base path is added on the way to
    // exportDataField.
    fixation.exportDataField(state, telefon, &ziel_, variable("telefonnr"), true, praefix("telefonnr"));
    if (!email.empty()) fixation.exportDataField(state, email, &ziel_, variable("email"), true, praefix("email"));
  }

 private:
  const SimplyTypedMap& konfiguration_;
  SimplyTypedMap& ziel_;
  std::string stamm_;
};

// Logs the missing service once for all three exports; they test the result and stop before
// writing anything.
BaseFixation2::DataSetService serviceFuerAbsender(const FormatState* state) {
  auto service = findeDataSetService(state);
  if (!service) oxa2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
  return service;
}

// Ties each blank to the field beside it, so a missing field brings no blank of its own. "Dr.",
// "Anna" and "Muster" give "Dr. Anna Muster"; without title and first name the result is "
// Muster", whose leading blank the caller trims.
std::string nameNachArt(const Feldleser& felder, int absenderArt, const BaseFixation2::Namensfelder& namen) {
  switch (absenderArt) {
    case BaseFixation2::VollerName:
      return felder.text(namen[kBezeichnung], "", " ") + felder.text(namen[kVorname]) +
             felder.text(namen[kNachname], " ");
    case BaseFixation2::NurNachname:
    case BaseFixation2::NurNachnameVariante:
      return felder.text(namen[kNachname]);
    case BaseFixation2::NurAlternativname:
      return felder.text(namen[kAlternativname]);
    // An unknown kind gives an empty name, which makes exportAbsender return false.
    default:
      return {};
  }
}

// "Hauptstr.", "5" and "a" give "Hauptstr. 5 a". The house number is taken as stored, and a
// missing street leaves a leading blank for the caller to trim.
std::string strassenzeile(const Feldleser& felder, const BaseFixation2::Anschriftfelder& namen) {
  return felder.text(namen[kStrasse]) + felder.text(namen[kHausnummer], " ") + felder.text(namen[kZusatz], " ");
}

std::string ortszeile(const Feldleser& felder, const BaseFixation2::Anschriftfelder& namen) {
  return felder.text(namen[kPlz]) + felder.text(namen[kOrt], " ");
}

// Takes one address as a whole and does not mix parts of several. The order decides: the first
// address, then the second, then the post box.
Anschrift waehleAnschrift(const Feldleser& felder, const BaseFixation2::Anschriftfelder& erste,
                          const BaseFixation2::Anschriftfelder& zweite,
                          const BaseFixation2::Anschriftfelder& postfach) {
  // The existence of the postcode field decides, not its content: an empty postcode field still
  // selects this address.
  if (felder.hat(erste[kPlz])) return {strassenzeile(felder, erste), ortszeile(felder, erste)};
  if (felder.hat(zweite[kPlz])) {
    // The kVorPlz value goes in front with a blank: "A", "1010" and "Wien" give "A 1010 Wien".
    return {strassenzeile(felder, zweite), felder.text(zweite[kVorPlz], "", " ") + ortszeile(felder, zweite)};
  }
  // Chosen by the box number instead of the postcode. The box takes the place of the street:
  // "1234" becomes "Postfach 1234".
  if (felder.hat(postfach[kPostfach])) {
    return {felder.text(postfach[kPostfach], "Postfach "), ortszeile(felder, postfach)};
  }
  return {};
}

}  // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): overrides share this signature
bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                                   int nummer, std::string ueberschrift, int absenderArt, std::string basisPfad,
                                   Namensfelder namensfelder, Anschriftfelder ersteAnschrift,
                                   Anschriftfelder zweiteAnschrift, Anschriftfelder postfachAnschrift) {
  // The field names in the three address lists and in namensfelder are relative to basisPfad. The
  // result is false when the service is missing or the name comes out empty.
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportAbsender");
  const auto service = serviceFuerAbsender(state);
  if (!service) return false;
  const Feldleser felder(*service, basisPfad);
  Absenderblock block(*konfiguration, *exportVariablen, nummer);

  // Set before the name is checked, so the heading is in the map even when the method then returns
  // false.
  block.setze("ueberschrift", ueberschrift);
  const std::string name = nameNachArt(felder, absenderArt, namensfelder);
  if (name.empty()) return false;
  block.setze("name", util::trim(name));

  const Anschrift anschrift = waehleAnschrift(felder, ersteAnschrift, zweiteAnschrift, postfachAnschrift);
  // Without a street line the variable stays unset, whereas plzort is written even if empty.
  if (!anschrift.strasse.empty()) block.setze("strasseMitHausNr", util::trim(anschrift.strasse));
  block.setze("plzort", util::trim(anschrift.ort));

  const std::string& email = namensfelder[kEmail];
  // basisPfad is added by hand because exportKontakt expects complete paths. An empty email has to
  // stay empty: with basisPfad in front it would no longer count as "no field".
  block.exportKontakt(*this, state, basisPfad + namensfelder[kTelefon], email.empty() ? email : basisPfad + email);
  return true;
}
// NOLINTEND(performance-unnecessary-value-param)

bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                                   int nummer, const std::string& ueberschrift, const std::string& bezeichnung,
                                   const std::string& vorname, const std::string& name, const std::string& str,
                                   const std::string& hausnummer, const std::string& hnrZusatz, const std::string& plz,
                                   const std::string& ort, const std::string& land, const std::string& auslandsPlz,
                                   const std::string& postfach, const std::string& postfachPlz,
                                   const std::string& postfachOrt, const std::string& gkPlz, const std::string& telefon,
                                   const std::string& email) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportAbsender");
  const auto service = serviceFuerAbsender(state);
  if (!service) return false;
  // No base path here, so the ids passed in are complete.
  const Feldleser felder(*service);
  // One of the two name fields must exist. The test comes before the first write, so a false
  // result leaves the map unchanged.
  if (!felder.hat(vorname) && !felder.hat(name)) return false;
  Absenderblock block(*konfiguration, *exportVariablen, nummer);

  const std::string namenszeile = felder.text(bezeichnung, "", " ") + felder.text(vorname) + felder.text(name, " ");
  // The blank before the surname leads the line when title and first name are missing, hence the
  // trim. Without a surname the line is kept as read.
  block.setze("name", felder.hat(name) ? util::trim(namenszeile) : namenszeile);
  block.setze("ueberschrift", ueberschrift);

  // Starts with the street for all cases; the post-box branch below replaces both lines.
  Anschrift anschrift{felder.text(str), {}};
  // A house number stored as "0012" is printed as "12", with the blank added separately because
  // the value is changed after reading.
  if (felder.hat(hausnummer)) anschrift.strasse += " " + util::removeLeadingZeros(felder.text(hausnummer));
  anschrift.strasse += felder.text(hnrZusatz, " ");

  // The place for the gkPlz and post-box cases: postfachOrt if that field exists, otherwise ort.
  // It already carries its leading blank.
  const std::string zustellort = felder.text(felder.hat(postfachOrt) ? postfachOrt : ort, " ");
  // The first existing field in the order plz, auslandsPlz, gkPlz, postfach settles the line. If
  // none exists, plzort is written empty, even when ort has a value.
  if (felder.hat(plz)) {
    anschrift.ort = felder.text(plz) + felder.text(ort, " ");
  } else if (felder.hat(auslandsPlz)) {
    // The one case that names the country, after the place: "1010 Wien Österreich".
    anschrift.ort = felder.text(auslandsPlz) + felder.text(ort, " ") + felder.text(land, " ");
  } else if (felder.hat(gkPlz)) {
    anschrift.ort = felder.text(gkPlz) + zustellort;
  } else if (felder.hat(postfach)) {
    // Assigns both lines, so a street read above is dropped in favour of the box.
    anschrift = {felder.text(postfach, "Postfach "), felder.text(postfachPlz) + zustellort};
  }
  if (!anschrift.strasse.empty()) block.setze("strasseMitHausNr", anschrift.strasse);
  block.setze("plzort", anschrift.ort);

  block.exportKontakt(*this, state, telefon, email);
  return true;
}

// Unlike exportAbsender it has no name check and no result: heading, name, street and place are
// written even when their fields are missing.
void BaseFixation2::exportAbsenderDatenLieferant(FormatState* state, SimplyTypedMap* konfiguration,
                                                 SimplyTypedMap* exportVariablen, int nummer,
                                                 const std::string& ueberschrift, const std::string& name,
                                                 const std::string& strasse, const std::string& plz,
                                                 const std::string& ort, const std::string& telefon,
                                                 const std::string& email) {
  const oxa2::TraceScope trace(iface::Trace,
                               "tamo::print2::businesslogic::BaseFixation2::exportAbsenderDatenLieferant");
  const auto service = serviceFuerAbsender(state);
  if (!service) return;
  const Feldleser felder(*service);
  Absenderblock block(*konfiguration, *exportVariablen, nummer);

  const std::string postleitzahl = felder.text(plz);
  block.setze("ueberschrift", ueberschrift);
  block.setze("name", felder.text(name));
  block.setze("strasseMitHausNr", felder.text(strasse));
  // The blank depends on the postcode's value, not on its field, so an existing but empty postcode
  // does not put a blank before the place.
  block.setze("plzort", (postleitzahl.empty() ? "" : postleitzahl + " ") + felder.text(ort));
  block.setzeKontakt("telefonnr", felder.text(telefon));
  block.setzeKontakt("email", felder.text(email));
}

}  // namespace tamo::print2::businesslogic
