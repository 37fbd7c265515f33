/*
 * Defines the kinds of content error that reading an S-XML payload reports, each as a key with a
 * German text. The constants are built at compile time over string literals, which live as long as
 * the program and so meet the constructor's lifetime rule. SXMLNutzdatenHandler picks one and
 * turns it into an XMLReaderFehler, next to a message of its own that names the place.
 */
#pragma once

#include <string>
#include <string_view>

#include "rules/xml/IXMLReader.h"

namespace queltorules_30_0 {

/// A kind of content error in an S-XML payload.
class SXMLFehlerInformation {
 public:
  /// Both texts must outlive the object.
  constexpr SXMLFehlerInformation(std::string_view schluessel, std::string_view text)
      : schluessel_(schluessel), text_(text) {}

  std::string_view getSchluessel() const { return schluessel_; }
  std::string_view getText() const { return text_; }
  // Copies both views into strings, so the result does not depend on this object.
  XMLReaderFehler alsFehler() const { return {std::string(schluessel_), std::string(text_)}; }

 private:
  std::string_view schluessel_;
  std::string_view text_;
};

inline constexpr SXMLFehlerInformation kAttributImSchemaNichtDefiniert{"attributImSchemaNichtDefiniert",
                                                                       "Attribut ist im Schema nicht definiert."};
inline constexpr SXMLFehlerInformation kElementImSchemaNichtDefiniert{"elementImSchemaNichtDefiniert",
                                                                      "Element ist im Schema nicht definiert."};
inline constexpr SXMLFehlerInformation kIndexFuerFeldBereitsGesetzt{
    "indexFuerFeldBereitsGesetzt", "Fehler bei der Ermittlung der Indices: Index für Feld wurde bereits gesetzt."};
// Reported when an outer level has already filled the index at the Kontext's depth or a deeper
// one.
inline constexpr SXMLFehlerInformation kIndexFuerKontextBereitsGesetzt{
    "indexFuerKontextBereitsGesetzt",
    "Fehler bei der Ermittlung der Indices: Index für Kontext wurde bereits gesetzt."};
// Arises only with unique field names, when a second MZI level lies on the path.
inline constexpr SXMLFehlerInformation kIndexFuerMZIBereitsGesetzt{
    "indexFuerMZIBereitsGesetzt", "Fehler bei der Ermittlung der Indices: MZI-Index wurde bereits gesetzt."};
inline constexpr SXMLFehlerInformation kIndexFuerVordruckBereitsGesetzt{
    "indexFuerVordruckBereitsGesetzt",
    "Fehler bei der Ermittlung der Indices: Index für Vordruck wurde bereits gesetzt."};
inline constexpr SXMLFehlerInformation kNichtAlleIndicesGesetzt{
    "nichtAlleIndicesGesetzt",
    "Fehler bei der Ermittlung der Indices: Nicht alle Indices des Feldes konnten gesetzt werden."};

}  // namespace queltorules_30_0
