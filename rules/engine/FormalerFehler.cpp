/*
 * Holds the formal checks that need only a field, its meta data and its text, and builds their
 * findings. Each check returns the first violation or nullopt; reporting is left to the caller.
 * pruefeAnzahlIndizes has to succeed before pruefeInstanznummern may run. Most texts carry the
 * placeholder "<fieldName>", which is filled in when the finding is reported.
 */
#include "rules/engine/FormalerFehler.h"

#include <algorithm>
#include <cstddef>

#include "rules/formats/errors/FormaleFehlerSchluessel.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using namespace FormaleFehlerSchluessel;

// Counts bytes: 99999 are accepted, 100000 are not.
constexpr std::size_t kMaxWertLaenge = 99999;
// Given as the third value of a finding, it suppresses the extra info line in the log.
constexpr bool kOhneInfozeile = false;

// Yields only the first half of a sentence, which the callers complete with what is allowed.
std::string instanznummerText(const IIdentifier& feld, std::size_t ebene) {
  return "Die Instanznummer für Kontext '" + getPfadPraefix(feld.getName(), static_cast<int>(ebene)) + "' wurde mit " +
         std::to_string(feld.getIndizes()[ebene]) + " spezifiziert, es sind aber ";
}

// Picks the message by level. Of three indices the first is the form's number, the second a
// context and the last the line.
FormalerFehler zuKleineNummer(const IIdentifier& feld, std::size_t ebene) {
  // Tested before the last level, so a single index counts as the form's number and not as a line.
  if (ebene == 0) {
    return {kZuKleineLfdNummer, "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
            kOhneInfozeile};
  }
  if (ebene + 1 == feld.getIndizes().size()) {
    return {kZuKleineZeile, "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.", kOhneInfozeile};
  }
  return {kZuKleineKontextnummer, instanznummerText(feld, ebene) + "nur Zahlen größer 0 erlaubt.", kOhneInfozeile};
}

// Uses the same split of levels as zuKleineNummer, but these findings keep the info line.
FormalerFehler zuGrosseNummer(const IIdentifier& feld, std::size_t ebene, long maximum) {
  if (ebene == 0) {
    return {kZuGrosseLfdNummer,
            "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer."};
  }
  if (ebene + 1 == feld.getIndizes().size()) {
    return {kZuGrosseZeile,
            "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe."};
  }
  return {kZuGrosseKontextnummer, instanznummerText(feld, ebene) + "maximal " + std::to_string(maximum) + " erlaubt."};
}

}  // namespace

FormalerFehler unbekanntesFeld() {
  return {kFeldUnbekannt,
          "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart "
          "nicht unterstützt."};
}

std::optional<FormalerFehler> pruefeAnzahlIndizes(const IIdentifier& feld, const FeldInfo& info) {
  const std::size_t anzahl = feld.getIndizes().size();
  if (anzahl == info.maxIndices.size()) return std::nullopt;
  return FormalerFehler{kFalscheAnzahlIndices, "Für das Feld '" + feld.getName() + "' wurden " +
                                                   std::to_string(anzahl) + " Indices spezifiziert, aber " +
                                                   std::to_string(info.maxIndices.size()) + " Indices erwartet."};
}

// Requires as many indices as info.maxIndices has entries, since the second loop reads both by the
// same position.
std::optional<FormalerFehler> pruefeInstanznummern(const IIdentifier& feld, const FeldInfo& info) {
  const std::vector<int>& indizes = feld.getIndizes();
  // A separate first pass, so that a number that is too small takes precedence at any level: {9,
  // 0} with maxima {5, 5} reports the 0, not the 9.
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] < 1) return zuKleineNummer(feld, ebene);
  }
  for (std::size_t ebene = 0; ebene < indizes.size(); ++ebene) {
    if (indizes[ebene] > info.maxIndices[ebene]) return zuGrosseNummer(feld, ebene, info.maxIndices[ebene]);
  }
  return std::nullopt;
}

std::optional<FormalerFehler> pruefeUntersachbereich(const IIdentifier& feld, const FeldInfo& info) {
  const int usb = feld.getUntersachbereich();
  // A field without sub-areas is correct only if none was given, so no range applies.
  if (info.maxUsb == KeinUntersachbereich) {
    if (usb == KeinUntersachbereich) return std::nullopt;
    return FormalerFehler{
        kUsbAngegebenBeiMaxUsbNull,
        "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."};
  }
  // A missing number is sorted out before the range check and so gets a key of its own.
  if (usb == KeinUntersachbereich) {
    return FormalerFehler{kKeinUsbAngegeben,
                          "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."};
  }
  if (usb < 1)
    return FormalerFehler{kZuKleinerUsb, "Das Feld '$<fieldName>$' hat einen ungültigen USB.", kOhneInfozeile};
  // Valid numbers run from 1 to maxUsb: with a maximum of 3, 0 is too small and 4 is too large.
  if (usb > info.maxUsb) {
    return FormalerFehler{kZuGrosserUsb,
                          "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."};
  }
  return std::nullopt;
}

// Changes wert in place, even if a later test fails.
std::optional<FormalerFehler> pruefeText(std::string& wert, const std::vector<bool>& zeichensatz) {
  // Measured before the line ends are shortened, so a "\r\n" counts as two here.
  if (wert.size() > kMaxWertLaenge) {
    return FormalerFehler{kWertZuLang,
                          "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."};
  }
  // Only the pair is replaced. A lone "\r" stays in the text and is judged by the character set.
  if (wert.find('\r') != std::string::npos) wert = replaceAll(wert, "\r\n", "\n");
  // Needs its own test, because all_of is true for an empty text.
  if (wert.empty()) return FormalerFehler{kFeldLeer, "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein."};
  // The byte is unsigned, so values above 127 do not become negative indices. Bytes beyond the
  // table are forbidden: with 128 entries, 228 is rejected.
  const auto erlaubt = [&, anzahl = zeichensatz.size()](unsigned char byte) {
    return byte < anzahl && zeichensatz[byte];
  };
  if (!std::ranges::all_of(wert, erlaubt)) {
    return FormalerFehler{kZeichenNichtImZeichensatz,
                          "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."};
  }
  if (beginntMitLeerzeichen(wert)) {
    return FormalerFehler{kFuehrendesBlank,
                          "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen."};
  }
  if (endetMitLeerzeichen(wert)) {
    return FormalerFehler{kNachfolgendesBlank,
                          "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden."};
  }
  return std::nullopt;
}

}  // namespace queltorules_30_0
