#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/formats/FormatPruefKontext.h"
#include "rules/formats/errors/FormaleFehlerSchluessel.h"

// Building the message of a formal finding and handing it to the result sink.
namespace queltorules_30_0 {

/// What a format check answers.
enum FormatErgebnis : int {
  FormatGueltig = 0,
  FormatFehlerGemeldet = 1,
  FormatHinweisGemeldet = 2,  // the value is a test identification number and otherwise valid
};

/// Both throw a std::runtime_error when there is no such text.
std::string getFormalenFehlertext(int fehlerId, bool rilo);
std::string getVordefiniertenFehlertext(std::string_view errorKey, int fehlerId, const FormatPruefKontext& kontext);

/// The path by which the field store names the field under check.
std::string getFeldpfad(const FormatPruefKontext& kontext);
/// Fills "<fieldName>".
std::string ersetzeFeldname(std::string_view meldung, const FormatPruefKontext& kontext);
/// Fills "$Feld.Wert$" and "$Feld$", the placeholders of the messages that a rule set brings along.
std::string ersetzeFeldPlatzhalter(std::string_view meldung, const FormatPruefKontext& kontext);

/// Adds the finding as it stands, unless it is suppressed. Either way the answer is the key's FormatErgebnis.
int meldeFehlerAnErgebnis(IErgebnis* ergebnis, std::string_view errorKey, const IIdentifier* feld,
                          const std::string& meldung, bool unterdrueckt);

/// The same for the value under check, after filling in the field's name.
int meldeFormatfehler(std::string_view errorKey, std::string_view meldung, const FormatPruefKontext& kontext);

struct Ersetzung {
  std::string_view platzhalter;
  std::string text;
};

/// The same with the text of a formal id, in the context's wording and with its further placeholders filled.
int meldeFormalenFehler(std::string_view errorKey, int fehlerId, const FormatPruefKontext& kontext,
                        std::initializer_list<Ersetzung> ersetzungen = {});

}  // namespace queltorules_30_0
