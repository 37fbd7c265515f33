/*
 * Performs the formal check in one walk over the store. Each value passes through its place, its
 * text and its format; a good one is stored in the context for the rules, while a bad text or
 * format marks the field as faulty there. Values with a sub-area and index fields are parked in
 * zurueckgestellt_ and stored after the walk. Unknown fields are collected along the way and
 * reported at the very end.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "rules/engine/CheckCommand.h"
#include "rules/engine/FeldWerteIteratorWrapper.h"
#include "rules/engine/MetaAbfragen.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

/// All that rules learn of a value that is not checked.
constexpr const char* kUngeprueft = "X";

bool istOhneWertpruefung(const IFormatDefinition& format) {
  // The type is tested first, because the static_cast is valid only for a string format.
  return format.getFormatTyp() == FormatTyp::String &&
         static_cast<const FormatDefinitionString&>(format).istNoValueValidation();
}

}  // namespace

void CheckCommand::pruefeFormal(IErgebnis* ergebnis, const std::set<IdentifierImpl>& relevant) {
  nichtNull(ergebnis, "ergebnis");
  const IDaten& daten = *nichtNull(kontext_.getDaten(), "daten");
  const bool debug = logger_.isDebugEnabled();
  if (debug) logger_.debug("Starte die formale Pruefung");
  const Zeitpunkt start = logger_.startZeitmessung();

  AnwendbarkeitsMenge anwendbar;
  // Groups the patterns by field name for istAnwendbar.
  for (const auto& muster : relevant) anwendbar[muster.getName()].insert(muster);

  for (FeldWerteIteratorWrapper werte(logger_.getLogger(), daten.getIterator()); werte.istGueltig();
       werte.weiterschalten()) {
    const IIdentifier& feld = werte.getIdentifier();
    const FeldInfo* info = meta_->findeFeld(feld.getName());
    if (!info) kontext_.merkeUnbekanntesFeld(feld);
    // The place is checked before the filter on relevant fields. Thus misplaced values are
    // reported in a partial run too, and maxUntersachbereich_ takes in fields that were not
    // requested.
    if (!info || !pruefeStelle(ergebnis, feld, *info)) continue;
    if (!relevant.empty() && !istAnwendbar(&anwendbar, mitEindeutigemNamen(*meta_, feld))) continue;
    if (debug) logger_.debug(" Formatpruefung fuer Feld " + daten.getXPath(feld));
    pruefeWert(ergebnis, feld, *info, werte.getWert());
  }

  // Has to wait for the end of the walk: internerUsb needs the index fields that merkeWert
  // registers on the way.
  speichereZurueckgestellteWerte();
  kontext_.ergaenzeEnumerationsIndexfelder();
  kontext_.uebernehmeFehlerhafte();
  meldeUnbekannteFelder(ergebnis);
  logger_.logDauer("Die formale Prüfung benötigt ", start);
}

bool CheckCommand::pruefeStelle(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info) {
  // Reports a finding, if there is one, and turns it into a yes or no.
  const auto besteht = [&](const std::optional<FormalerFehler>& fehler) {
    if (fehler) meldeFormalenFehler(ergebnis, feld, *fehler);
    return !fehler;
  };
  // The chain stops at the first failure, so a field gets at most one finding about its place. The
  // number of indices comes first because the next check reads maxIndices by position. A field
  // without a format is dropped without a finding.
  if (!besteht(pruefeAnzahlIndizes(feld, info)) || !info.format || !besteht(pruefeInstanznummern(feld, info))) {
    return false;
  }
  // Raised before the sub-area is checked, so a field with a wrong sub-area still counts.
  maxUntersachbereich_ = std::max(maxUntersachbereich_, info.maxUsb);
  return besteht(pruefeUntersachbereich(feld, info));
}

void CheckCommand::pruefeWert(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info, std::string wert) {
  // Such a value skips the text check too, and the rules see the placeholder both as the text and
  // as the converted value.
  if (istOhneWertpruefung(*info.format)) {
    merkeWert(feld, info, {kUngeprueft, kUngeprueft});
    return;
  }
  // May rewrite line ends in wert, so the format check, the conversion and the store all see the
  // adjusted text.
  const auto fehler = pruefeText(wert, meta_->getZeichensatz());
  if (fehler) meldeFormalenFehler(ergebnis, feld, *fehler);
  // The format is not asked about a text that has already failed, which avoids a second finding
  // for the same value.
  if (fehler || !erfuelltFormat(ergebnis, feld, info, wert)) {
    kontext_.merkeFehlerhaft(feld);
    return;
  }
  std::string konvertiert = info.format->convert(wert, darstellungsFormat_, false, modus_.getDefdatenSteuernummer());
  merkeWert(feld, info, {std::move(wert), std::move(konvertiert)});
}

bool CheckCommand::erfuelltFormat(IErgebnis* ergebnis, const IIdentifier& feld, const FeldInfo& info,
                                  const std::string& wert) {
  FormatPruefKontext pruefung(wert, &feld, ergebnis, !formaleFehlerMelden_, &darstellungsFormat_,
                              modus_.getDefdatenSteuernummer(), &logger_, kontext_.getDaten(),
                              meta_->getDatenartFlag());
  const int antwort = info.format->validiere(pruefung, meta_);
  // A hint counts as a fulfilled format, but it is tallied so that sollRegelnPruefen can disregard
  // it.
  if (antwort == FormatHinweisGemeldet) ++anzahlTestIdFehler_;
  return antwort != FormatFehlerGemeldet;
}

void CheckCommand::merkeWert(const IIdentifier& feld, const FeldInfo& info, Wert&& wert) {
  const bool mitUsb = info.maxUsb != KeinUntersachbereich;
  if (!mitUsb && !info.istIndexFeld) {
    kontext_.speichereWert(info, KeinUntersachbereich, feld.getIndizes(), std::move(wert.wert),
                           std::move(wert.konvertiert));
    return;
  }
  // If an identifier turns up twice, the later value wins, but its index field is registered only
  // the first time.
  const auto [eintrag, neu] = zurueckgestellt_.insert_or_assign(mitEindeutigemNamen(*meta_, feld), std::move(wert));
  // Reads the converted text from the map, because wert has been moved from.
  if (neu && mitUsb) kontext_.getUsbZuordnung().merkeUsbIndexfeld(eintrag->first, eintrag->second.konvertiert);
}

void CheckCommand::speichereZurueckgestellteWerte() {
  // Runs in the order of the identifiers, not of the store. The texts are moved out, so the map is
  // emptied afterwards.
  for (auto& [feld, wert] : zurueckgestellt_) {
    kontext_.speichereWert(getFeldInfo(*meta_, feld.getName()), kontext_.getUsbZuordnung().internerUsb(feld),
                           feld.getIndizes(), std::move(wert.wert), std::move(wert.konvertiert));
  }
  zurueckgestellt_.clear();
}

void CheckCommand::meldeUnbekannteFelder(IErgebnis* ergebnis) const {
  for (const auto& [name, feld] : kontext_.getUnbekannteFelder()) {
    // Gives one finding per name instead of one per instance: indices such as {2, 5} become two
    // wildcards. A field without a sub-area keeps none.
    const int usb = feld.getUntersachbereich() == KeinUntersachbereich ? KeinUntersachbereich : BeliebigerIndex;
    const IdentifierImpl ueberall(name, std::vector<int>(feld.getIndizes().size(), BeliebigerIndex), usb);
    meldeFormalenFehler(ergebnis, ueberall, unbekanntesFeld());
  }
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld,
                                       const FormalerFehler& fehler) const {
  // Leaves before the store and the sink are tested for null, so neither is needed in this mode.
  if (!formaleFehlerMelden_) return;
  const IdentifierImpl identifier(feld);
  const std::string pfad = nichtNull(kontext_.getDaten(), "daten")->getXPath(identifier);
  if (fehler.mitInfozeile && logger_.isInfoEnabled()) {
    logger_.info("Feld <" + pfad + "> hat formalen Fehler " + std::string(fehler.schluessel) + ": " + fehler.meldung);
  }
  // Only "<fieldName>" is replaced by the path; the dollar signs around it stay in the message.
  meldeFehlerAnErgebnis(nichtNull(ergebnis, "ergebnis"), fehler.schluessel, &identifier,
                        replaceAll(fehler.meldung, "<fieldName>", pfad), false);
}

}  // namespace queltorules_30_0
