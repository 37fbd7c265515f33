/*
 * Checks thirteen-digit tax numbers and converts them between the stored and the displayed form.
 * verify and pruefeSteuernummer test form and office, then hand the value to
 * pruefeNachLandesregeln, which returns the id of the first rule that is broken. Both conversions
 * take their layout from the state's definition data. Barred patterns and layout patterns are
 * compiled through kompiliert and kept in muster_, so verifying and converting share that cache.
 */
#include "rules/verify/SteuernummerVerifier.h"

#include <stdexcept>
#include <string_view>

#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verify/IDefdatenSteuernummer.h"
#include "rules/verify/Instanz.h"
#include "rules/verify/Pruefziffernverfahren.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0 {
namespace {

using namespace ziffern;
using Id = IFeldtypVordefiniertFehlerIds;

constexpr std::size_t kLaenge = 13;
constexpr std::size_t kStellenLand = 2;
constexpr std::size_t kStellenFinanzamt = 4;
constexpr std::size_t kBeginnBezirk = 5;

/// -1 for no digits at all.
int nummer(std::string_view text, std::size_t beginn, std::size_t stellen) {
  // The -1 keeps a layout without district digits apart from district 000, which reads as 0 and is
  // rejected in pruefeNachLandesregeln.
  return stellen == 0 ? -1 : static_cast<int>(zahl(text.substr(beginn, stellen)));
}

void verlangeDefdaten(const IDefdatenSteuernummer* defdaten) {
  if (defdaten) return;
  throw std::runtime_error(
      "Die Convert-Methode im SteuernummerVerifier benötigt eine gültige defdatenSteuernummer! (IMetafeld::convert)");
}

}  // namespace

int SteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  // Without definition data any value passes, even one that is no number.
  if (!defdaten) return Id::Gueltig;
  if (!hatZiffern(wert, kLaenge) || wert[kStellenFinanzamt] != '0') return Id::SteuernummerAufbau;
  if (!defdaten->istFinanzamtBekannt(nummer(wert, 0, kStellenFinanzamt))) return Id::SteuernummerFinanzamt;
  return pruefeNachLandesregeln(wert, *defdaten);
}

int SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                             const Muster& aufbau, bool finanzamtBekannt) const {
  if (!defdaten) return Id::Gueltig;
  if (!aufbau.passt(wert)) return Id::SteuernummerAufbau;
  // The digit test is repeated here because aufbau comes from the caller, while
  // pruefeNachLandesregeln cuts fixed positions out of thirteen digits.
  if (!finanzamtBekannt || !hatZiffern(wert, kLaenge)) return Id::SteuernummerFinanzamt;
  return pruefeNachLandesregeln(wert, *defdaten);
}

int SteuernummerVerifier::pruefeNachLandesregeln(const std::string& wert, const IDefdatenSteuernummer& defdaten) const {
  const int land = nummer(wert, 0, kStellenLand);
  const int bezirk = nummer(wert, kBeginnBezirk, defdaten.getFormatierung(land).getStellen1());
  if (bezirk == 0) return Id::SteuernummerBezirk;
  // Barred patterns come before the check digit, so a barred number with a wrong check digit is
  // reported as SteuernummerNegativmuster.
  for (const auto& negativmuster : defdaten.getNegativmuster(land)) {
    if (istGesperrt(wert, negativmuster.first)) return Id::SteuernummerNegativmuster;
  }
  const auto& verfahren = defdaten.getPruefziffernverfahrenDefinition(land, nummer(wert, 0, kStellenFinanzamt), bezirk);
  return stimmtPruefziffer(wert, verfahren) ? Id::Gueltig : Id::SteuernummerPruefziffer;
}

bool SteuernummerVerifier::istGesperrt(const std::string& wert, const std::string& negativmuster) const {
  try {
    return kompiliert(negativmuster).passt(wert);
  } catch (const std::runtime_error&) {
    // The new exception names the faulty pattern and leaves verify as an exception, not as an
    // error id.
    throw std::runtime_error("Das Negativmuster \"" + negativmuster + "\" hat eine ungültige Syntax.");
  }
}

const Muster& SteuernummerVerifier::kompiliert(const std::string& ausdruck) const {
  // try_emplace builds the Muster only if the expression is not stored yet, so a repeated
  // expression is not compiled again.
  return muster_.try_emplace(ausdruck, ausdruck).first->second;
}

const Muster& SteuernummerVerifier::erzeugeOberflaechenMuster(const IFormatierung& formatierung) const {
  // With the separators "/" and "/" and 3, 3 and 4 digits this gives
  // ([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}). A digit count of 0 still makes a group,
  // one that matches empty text, so the group numbers do not shift.
  const auto gruppe = [](int stellen) { return "([0-9]{" + std::to_string(stellen) + "})"; };
  return kompiliert(formatierung.getText1() + gruppe(formatierung.getStellen2()) + formatierung.getText2() +
                    gruppe(formatierung.getStellen1()) + formatierung.getText3() + gruppe(formatierung.getStellen4()) +
                    formatierung.getText4() + gruppe(1) + '@' + gruppe(kStellenLand));
}

IFeldtypVordefiniert::Konvertiert SteuernummerVerifier::convertFromOberflaeche(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  verlangeDefdaten(defdaten);
  const std::size_t trenner = wert.find('@');
  if (trenner == std::string::npos) {
    throw std::runtime_error("Der übergebene String \"" + wert +
                             "\" muss neben der Steuernummer in Oberflächendarstellung, getrennt durch das Zeichen "
                             "'@', auch die Bundeslandnummer enthalten.");
  }
  const std::string intern = ausOberflaeche(wert, wert.substr(trenner + 1), *defdaten);
  // A failed conversion hands back the value unchanged together with a message; an empty message
  // means success.
  if (intern.empty()) return {wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."};
  return {intern, {}};
}

std::string SteuernummerVerifier::ausOberflaeche(const std::string& wert, const std::string& land,
                                                 const IDefdatenSteuernummer& defdaten) const {
  if (!hatZiffern(land, kStellenLand)) return {};
  try {
    const int landnr = nummer(land, 0, kStellenLand);
    const IFormatierung& formatierung = defdaten.getFormatierung(landnr);
    const auto gruppen = erzeugeOberflaechenMuster(formatierung).gruppen(wert);
    if (!gruppen) return {};
    // The digits of the office that the layout does not show come from the state's number.
    std::string intern = std::to_string(landnr).substr(0, kStellenFinanzamt - formatierung.getStellen2());
    // Rejects an office that belongs to another state. With state 91 and three office digits
    // shown, "181" becomes 9181 and passes, but "281" becomes 9281 and does not start with 91.
    if (!intern.append(gruppen->at(1)).starts_with(land)) return {};
    return intern.append("0").append(gruppen->at(2)).append(gruppen->at(3)).append(gruppen->at(4));
  } catch (const std::runtime_error&) {
    return {};
  }
}

IFeldtypVordefiniert::Konvertiert SteuernummerVerifier::convertToOberflaeche(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  verlangeDefdaten(defdaten);
  // Only a valid number is sure to have the thirteen digits that the cuts below rely on. With 3, 3
  // and 4 digits and "/" as separator, 9181081508155 is cut into 181, 815, 0815 and 5 and shown as
  // 181/815/08155@91.
  if (verify(wert, defdaten) != Id::Gueltig) return {wert, "Konvertiere nur gültige Steuernummmern."};
  const IFormatierung& formatierung = defdaten->getFormatierung(nummer(wert, 0, kStellenLand));
  const std::size_t amt = formatierung.getStellen2();
  const std::size_t bezirk = formatierung.getStellen1();
  const std::size_t laufend = formatierung.getStellen4();
  return {formatierung.getText1() + wert.substr(kStellenFinanzamt - amt, amt) + formatierung.getText2() +
              wert.substr(kBeginnBezirk, bezirk) + formatierung.getText3() +
              wert.substr(kBeginnBezirk + bezirk, laufend) + formatierung.getText4() +
              wert.substr(kBeginnBezirk + bezirk + laufend) + '@' + wert.substr(0, kStellenLand),
          {}};
}

int BundessteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
  static const Muster aufbau("91160[0-9]{8}");
  // Passing true skips the question whether the office is known, but district, barred patterns and
  // check digit are still tested under the rules of state 91. Whatever fails there is folded into
  // one id.
  const int fehlerId = instanz<SteuernummerVerifier>().pruefeSteuernummer(wert, defdaten, aufbau, true);
  return fehlerId == Id::Gueltig ? Id::Gueltig : Id::BundessteuernummerUngueltig;
}

}  // namespace queltorules_30_0
