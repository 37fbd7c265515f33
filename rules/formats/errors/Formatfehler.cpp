#include "rules/formats/errors/Formatfehler.h"

#include "rules/formats/errors/RiloFehlerLookup.h"
#include "rules/results/IErgebnis.h"
#include "rules/values/IDaten.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

const DefaultFehlerLookup& getLookup(bool rilo) {
  static const DefaultFehlerLookup defaultLookup;
  static const RiloFehlerLookup riloLookup;
  return rilo ? riloLookup : defaultLookup;
}

}  // namespace

std::string getFormalenFehlertext(int fehlerId, bool rilo) { return getLookup(rilo).getFormalFehlertext(fehlerId); }

std::string getVordefiniertenFehlertext(std::string_view errorKey, int fehlerId, const FormatPruefKontext& kontext) {
  return getLookup(kontext.istRilo()).getVordefiniertFehlertext(errorKey, fehlerId);
}

std::string getFeldpfad(const FormatPruefKontext& kontext) {
  return kontext.getDaten()->getXPath(*kontext.getIdentifier());
}

std::string ersetzeFeldname(std::string_view meldung, const FormatPruefKontext& kontext) {
  return replaceAll(meldung, "<fieldName>", getFeldpfad(kontext));
}

std::string ersetzeFeldPlatzhalter(std::string_view meldung, const FormatPruefKontext& kontext) {
  return replaceAll(replaceAll(meldung, "$Feld.Wert$", kontext.getWert()), "$Feld$", "$" + getFeldpfad(kontext) + "$");
}

int meldeFehlerAnErgebnis(IErgebnis* ergebnis, std::string_view errorKey, const IIdentifier* feld,
                          const std::string& meldung, bool unterdrueckt) {
  if (!unterdrueckt) {
    nichtNull(ergebnis, "ergebnis");
    nichtNull(feld, "feld");
    const IdentifierMenge keine;
    ergebnis->addFehler(std::string(FormaleFehlerSchluessel::kFormalePruefung), std::string(errorKey), *feld, meldung,
                        WertFehler, {feld}, keine, keine);
  }
  return errorKey == FormaleFehlerSchluessel::kTestIDNummer ? FormatHinweisGemeldet : FormatFehlerGemeldet;
}

int meldeFormatfehler(std::string_view errorKey, std::string_view meldung, const FormatPruefKontext& kontext) {
  return meldeFehlerAnErgebnis(kontext.getErgebnis(), errorKey, kontext.getIdentifier(),
                               ersetzeFeldname(meldung, kontext), kontext.istMeldungUnterdrueckt());
}

int meldeFormalenFehler(std::string_view errorKey, int fehlerId, const FormatPruefKontext& kontext,
                        std::initializer_list<Ersetzung> ersetzungen) {
  std::string meldung = getFormalenFehlertext(fehlerId, kontext.istRilo());
  for (const auto& [platzhalter, text] : ersetzungen) meldung = replaceAll(meldung, platzhalter, text);
  return meldeFormatfehler(errorKey, meldung, kontext);
}

}  // namespace queltorules_30_0
