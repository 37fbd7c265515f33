/*
 * Expands the placeholders in the messages of rules. A message is cut at each "$", the pieces at
 * odd positions are replaced, and everything is joined again without separators. The spelling of a
 * placeholder decides whether it becomes a person, a sub-area, an index or something about another
 * field. References are bound to the sub-area and indices of the reporting field, so the text
 * shows the combination that fired.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/engine/MainValidatorController.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/engine/context/ValidierungsKontext.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/formats/Zahlentexte.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

constexpr std::string_view kWertEndung = ".Wert";

// std::ssize keeps the comparison signed, so a negative position is rejected and not turned into a
// huge unsigned one.
int indexAn(const IIdentifier& feld, int position) {
  if (position >= 0 && position < std::ssize(feld.getIndizes())) return feld.getIndizes()[position];
  throw std::out_of_range("Der Identifier '" + feld.getName() + "' hat keinen Index an Position " +
                          std::to_string(position) + ".");
}

std::string person(int instanz) {
  if (instanz == 1) return "steuerpflichtige Person/Ehemann/Lebenspartner(in) A";
  if (instanz == 2) return "Ehefrau/Lebenspartner(in) B";
  return std::to_string(instanz);
}

}  // namespace

std::string MainValidatorController::ersetzePlatzhalter(const IdentifierImpl& feld, std::string_view meldung) const {
  std::vector<std::string> teile = split(meldung, '$');
  // "Zeile $#1$ fehlt" splits into "Zeile ", "#1" and " fehlt", which puts placeholders at odd
  // positions. "$$" leaves an empty piece there and becomes a single "$".
  for (std::size_t i = 1; i < teile.size(); i += 2) {
    teile[i] = teile[i].empty() ? "$" : expandiere(feld, trim(teile[i], " "));
  }
  return join(teile, "");
}

std::string MainValidatorController::expandiere(const IdentifierImpl& feld, std::string_view platzhalter) const {
  // Both fixed names have to be tested before the general "#" case, which would take them for
  // field references.
  if (platzhalter == "#LfdNr.AnlageNBez") return person(indexAn(feld, 0));
  if (platzhalter == "#Usb") return kontext_->getUsbZuordnung().externerUsbText(feld.getUntersachbereich());
  return platzhalter.starts_with('#') ? expandiereIndex(feld, platzhalter.substr(1))
                                      : expandiereReferenz(feld, platzhalter);
}

std::string MainValidatorController::expandiereIndex(const IdentifierImpl& feld, std::string_view platzhalter) const {
  const auto vorzeichen = platzhalter.find_first_of("+-");
  // A sign counts only if digits follow; otherwise, as with the "-" in "->", the text is left to
  // be read as a reference.
  if (vorzeichen != std::string_view::npos && sindZiffern(platzhalter.substr(vorzeichen + 1))) {
    if (vorzeichen == 0) return std::to_string(indexAn(feld, parseIndex(platzhalter)));
    if (sindZiffern(platzhalter.substr(0, vorzeichen))) {
      // The number before the sign is checked for digits but not used. With a last index of 5,
      // "1+2" gives 7; with a last index of 1, "1-2" gives -1, which is raised to 0. The sum is
      // taken in 64 bits so that it cannot overflow an int.
      const std::int64_t verschoben = std::int64_t{letzterIndex(feld)} + parseIndex(platzhalter.substr(vorzeichen));
      return std::to_string(std::max<std::int64_t>(verschoben, 0));
    }
  }
  if (sindZiffern(platzhalter)) return std::to_string(indexAn(feld, parseIndex(platzhalter)));
  const int index = letzterIndex(kontext_->loeseAuf(getIdentifier(usbUndIndizes(feld), platzhalter)));
  return index == SchluesselNichtGefunden ? "?" : std::to_string(index);
}

std::string MainValidatorController::expandiereReferenz(const IdentifierImpl& feld,
                                                        std::string_view platzhalter) const {
  const bool zeigtWert = platzhalter.ends_with(kWertEndung);
  // The suffix is not part of the reference and has to go before the rest is parsed.
  if (zeigtWert) platzhalter.remove_suffix(kWertEndung.size());
  const IdentifierImpl gemeint = getIdentifier(usbUndIndizes(feld), platzhalter);
  if (!zeigtWert && platzhalter.find("->") == std::string_view::npos) {
    return '$' + kontext_->getDaten()->getXPath(gemeldeteForm(gemeint)) + '$';
  }
  if (!zeigtWert) return kontext_->getWert(gemeint);
  // Only an empty value falls through to the zero text of the format; a field without a format
  // then gives an empty string.
  if (const std::string& wert = kontext_->getDatenWert(gemeint); !wert.empty()) return wert;
  const IFormatDefinition* format = meta_->findeNachName(gemeint.getName());
  return format ? format->getNachkommaText(*meta_, modus_->getDarstellungsInformation()) : "";
}

}  // namespace queltorules_30_0
