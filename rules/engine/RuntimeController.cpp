/*
 * Gives rules the values of fields and the comparisons on them. A reference is bound to a
 * combination, read through the context and wrapped in a type that also knows whether the value is
 * missing or not relevant to the check. Numbers, lengths and substrings all build on getString, so
 * its decision whether a field may be evaluated holds for them too. Comparisons, patterns and
 * lists turn such values into a Wahrheit.
 */
#include "rules/engine/RuntimeController.h"

#include <algorithm>
#include <mutex>

#include "rules/engine/context/ValidierungsKontext.h"
#include "rules/values/Muster.h"
#include "rules/values/NichtNull.h"
#include "rules/values/TextMap.h"

namespace queltorules_30_0 {
namespace {

/// Patterns come from rules, never from a filing, so there are only so many.
const Muster& kompiliert(std::string_view ausdruck) {
  // The cache is shared by all controllers, hence the lock, which is also held while a new pattern
  // is compiled. The returned reference is used after the lock is released, so entries must never
  // be erased and TextMap has to keep them in place as it grows. A pattern whose construction
  // throws leaves no entry.
  static std::mutex sperre;
  static TextMap<Muster> bekannt;
  const std::lock_guard gesperrt(sperre);
  const auto fund = bekannt.find(ausdruck);
  return fund != bekannt.end() ? fund->second : bekannt.emplace(ausdruck, Muster(ausdruck)).first->second;
}

bool istOffen(const OXARationalNumber& zahl) { return zahl.kannGroesserWerden() || zahl.kannKleinerWerden(); }
bool istOffen(const OXAString& text) { return text.wertFehlt(); }

template <typename Wert>
Wahrheit istNichtInListe(const Wert& wert, const std::vector<Wert>& liste) {
  // An element that equals the value or is not relevant settles the matter at once. An open
  // element only weakens the answer, and the loop goes on because a later one may still match. For
  // the value 5, the list {3, 5} gives Falsch, {3, 4} with an open 4 gives WahrSolangeOffen, and
  // an empty list gives Wahr.
  Wahrheit ergebnis = Wahr;
  for (const Wert& element : liste) {
    if (element == wert || element.istNichtPruefungsrelevant()) return Falsch;
    if (istOffen(element)) ergebnis = WahrSolangeOffen;
  }
  return ergebnis;
}

}  // namespace

// Members are initialised in the order of their declaration, so kontext_ has to be declared before
// leser_ for the null check to come before the dereference.
RuntimeController::RuntimeController(IErgebnis* ergebnis, ValidierungsKontext* kontext, const ValidationLogger* logger,
                                     const ValidierungsModus* modus, const IMetaDataValidierung* meta)
    : meta_(nichtNull(meta, "meta")),
      ergebnis_(nichtNull(ergebnis, "ergebnis")),
      logger_(nichtNull(logger, "logger")),
      modus_(nichtNull(modus, "modus")),
      kontext_(nichtNull(kontext, "kontext")),
      leser_(*kontext) {}

IdentifierImpl RuntimeController::getIdentifier(const Kombination& kombination, const FeldAusdruck& referenz) {
  return FeldReferenz(referenz, kombination).getIdentifier();
}

OXAString RuntimeController::getString(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return mitSchluessel(kombination, referenz, [this](FeldSchluessel feld) { return getString(feld); });
}

OXAString RuntimeController::getString(FeldSchluessel feld) const {
  // Asked before the value is read, so a field outside the evaluation is reported as not relevant
  // and never as empty.
  if (!leser_.istAuswertbar(feld.feld)) return OXAString::nichtRelevant();
  const std::string& wert = kontext_->getWert(feld);
  return wert.empty() ? OXAString::leeresFeld() : OXAString(wert);
}

OXARationalNumber RuntimeController::getZahl(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return OXARationalNumber(getString(kombination, referenz));
}

OXARationalNumber RuntimeController::getLaenge(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return mitSchluessel(kombination, referenz, [this](FeldSchluessel feld) { return getLaenge(feld); });
}

OXARationalNumber RuntimeController::getLaenge(FeldSchluessel feld) const {
  const OXAString text = getString(feld);
  // A missing text has length 0 but passes its flags on, so the number can still be told from a
  // real zero. OXARationalNumber takes "not relevant" before "missing", while OXAString in
  // getTeilString takes them the other way round; both are bools, so a swap would compile.
  return OXARationalNumber(std::ssize(text.getWert()), text.istNichtPruefungsrelevant(), text.wertFehlt(), false);
}

OXAString RuntimeController::getTeilString(const Kombination& kombination, const FeldAusdruck& referenz, int von,
                                           int bis) const {
  return getTeilString(getIdentifier(kombination, referenz), von, bis);
}

OXAString RuntimeController::getTeilString(FeldSchluessel feld, int von, int bis) const {
  const OXAString text = getString(feld);
  // The range counts from 0 and excludes its end: 1 to 3 of "12345" is "23". A range that reaches
  // past the end, such as 3 to 6, gives an empty text and not the shorter "45". Positions are
  // chars of the std::string, not letters of a multi-byte encoding.
  const bool vorhanden = 0 <= von && von <= bis && bis <= std::ssize(text.getWert());
  return OXAString(vorhanden ? text.getWert().substr(von, bis - von) : "", text.wertFehlt(),
                   text.istNichtPruefungsrelevant());
}

OXARationalNumber RuntimeController::getTeilStringAlsZahl(const Kombination& kombination, const FeldAusdruck& referenz,
                                                          int von, int bis) const {
  return getTeilStringAlsZahl(getIdentifier(kombination, referenz), von, bis);
}

OXARationalNumber RuntimeController::getTeilStringAlsZahl(FeldSchluessel feld, int von, int bis) const {
  const OXAString teil = getTeilString(feld, von, bis);
  // Signs and separators fail this test, so a piece such as "1,5" becomes a default RationalNumber
  // and is never parsed. An empty piece passes it.
  const bool nurZiffern = teil.getWert().find_first_not_of("0123456789") == std::string::npos;
  return OXARationalNumber(nurZiffern ? RationalNumber(teil.getWert()) : RationalNumber(),
                           teil.istNichtPruefungsrelevant(), teil.wertFehlt(), false);
}

OXARationalNumber RuntimeController::getIndexNummer(const Kombination& kombination,
                                                    const FeldAusdruck& referenz) const {
  return getIndexNummer(getIdentifier(kombination, referenz));
}

OXARationalNumber RuntimeController::getIndexNummer(FeldSchluessel feld) const {
  // Only a field that was actually given has a meaningful index; without this check a rule would
  // compute with the index of an absent one. at(0) throws std::out_of_range for a field without
  // indices.
  if (wertStatus(feld) != WertStatus::Angegeben) return OXARationalNumber::nichtRelevant();
  return OXARationalNumber(kontext_->loeseAuf(feld.feld).getIndizes().at(0));
}

OXARationalNumber RuntimeController::runde(const Kombination& kombination, const FeldAusdruck& referenz,
                                           int stellen) const {
  return getZahl(kombination, referenz).runde(stellen);
}

OXARationalNumber RuntimeController::aufrunden(const Kombination& kombination, const FeldAusdruck& referenz,
                                               int stellen) const {
  return getZahl(kombination, referenz).aufrunden(stellen);
}

OXARationalNumber RuntimeController::abrunden(const Kombination& kombination, const FeldAusdruck& referenz,
                                              int stellen) const {
  return getZahl(kombination, referenz).abrunden(stellen);
}

OXARationalNumber RuntimeController::abs(const Kombination& kombination, const FeldAusdruck& referenz) const {
  return getZahl(kombination, referenz).abs();
}

Wahrheit RuntimeController::vergleicheZahl(int code, const OXARationalNumber& a, const OXARationalNumber& b) {
  // The namespace has to be spelled out, because the member of the same name hides the free
  // function. The code is cast without a range check.
  return queltorules_30_0::vergleicheZahl(Vergleichsoperator{code}, a, b);
}

Wahrheit RuntimeController::vergleicheDatum(int code, const OXADate& a, const OXADate& b) {
  // Only the bare dates are handed over, so whether one of them is missing or not relevant plays
  // no part in the answer. The text comparisons below work the same way.
  return wenn(queltorules_30_0::vergleicheDatum(Vergleichsoperator{code}, a.getDatum(), b.getDatum()));
}

Wahrheit RuntimeController::vergleicheString(int code, const OXAString& a, std::string_view b) {
  return wenn(queltorules_30_0::vergleicheString(Vergleichsoperator{code}, a.getWert(), b));
}

Wahrheit RuntimeController::vergleicheString(int code, std::string_view a, const OXAString& b) {
  return wenn(queltorules_30_0::vergleicheString(Vergleichsoperator{code}, a, b.getWert()));
}

Wahrheit RuntimeController::vergleicheString(int code, const OXAString& a, const OXAString& b) {
  return vergleicheString(code, a, b.getWert());
}

Wahrheit RuntimeController::passtMuster(int code, const OXAString& text, std::string_view muster) {
  // An empty text is Falsch for both questions, and its pattern is not even compiled. Otherwise
  // PasstNicht reverses the result: a text that matches gives true != true, hence Falsch.
  return wenn(!text.getWert().empty() && kompiliert(muster).passt(text.getWert()) != (code == PasstNicht));
}

Wahrheit RuntimeController::istZahlInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                                           const std::vector<OXARationalNumber>& zahlen) const {
  const OXAString text = getString(kombination, referenz);
  const auto trifftSicher = [wert = OXARationalNumber(text)](const OXARationalNumber& zahl) {
    // An element counts as a hit only if its value is certain; an open one could still change, and
    // one that is not relevant proves nothing.
    return zahl == wert && !istOffen(zahl) && !zahl.istNichtPruefungsrelevant();
  };
  return wenn(!text.getWert().empty() && std::ranges::any_of(zahlen, trifftSicher));
}

Wahrheit RuntimeController::istZahlNichtInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                                                const std::vector<OXARationalNumber>& zahlen) const {
  const OXAString text = getString(kombination, referenz);
  // An empty field is Falsch here as well as in istZahlInListe, so neither method can be replaced
  // by the negation of the other.
  return text.getWert().empty() ? Falsch : istNichtInListe(OXARationalNumber(text), zahlen);
}

Wahrheit RuntimeController::istStringInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                                             const std::vector<OXAString>& texte) const {
  const OXAString text = getString(kombination, referenz);
  // Unlike with numbers, equality alone decides; open or irrelevant elements are not filtered out
  // beforehand.
  return wenn(!text.getWert().empty() && std::ranges::find(texte, text) != texte.end());
}

Wahrheit RuntimeController::istStringNichtInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                                                  const std::vector<OXAString>& texte) const {
  const OXAString text = getString(kombination, referenz);
  // Empty input is settled before the list is looked at, so even an empty list does not make it
  // Wahr.
  return text.getWert().empty() ? Falsch : istNichtInListe(text, texte);
}

}  // namespace queltorules_30_0
