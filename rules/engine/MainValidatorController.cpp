/*
 * Turns what a running rule reports into findings and asks the calling application for the
 * conditions that only it can decide. setAktuelleRegel stores the rule's path, its kind and its
 * sub-area handling; the reporting methods read that state, so it has to be set first. A fired
 * rule and a failed evaluation both end in fuegeEintragEin, which expands the message, brings the
 * field into its reported form, collects the fields that the rule refers to and passes all of it
 * to the sink and then to the logger. beschraenkeIndexebenen is separate from this path: it tells
 * the reader which dimensions a partial run may still vary.
 */
#include "rules/engine/MainValidatorController.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/MetaAbfragen.h"
#include "rules/engine/QueltoRulesException.h"
#include "rules/engine/context/ValidierungsKontext.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"

namespace queltorules_30_0 {
namespace {

/// The fields that a rule refers to, as they are meant in the combination in which it fires.
std::set<IdentifierImpl> beteiligteFelder(const IMetaDataValidierung& meta, const ValidierungsKontext& kontext,
                                          const std::string& regel, const IIdentifier& feuerndesFeld) {
  std::set<IdentifierImpl> felder;
  for (const IIdentifier* muster : meta.getReferenzierteFeldIdentifier(regel)) {
    // The pattern names a field relative to a combination and gets its meaning from the sub-area
    // and indices of the firing field. The cast to a reference throws std::bad_cast if the meta
    // data ever hands out another kind of identifier.
    const FeldReferenz referenz(dynamic_cast<const IdentifierImpl&>(*muster), usbUndIndizes(feuerndesFeld));
    // References that end up as the same identifier in external form collapse into one entry here.
    felder.insert(kontext.externeForm(referenz.getIdentifier()));
  }
  return felder;
}

/// Clears the bits of the dimensions in which the request picks some instances out of several.
void beschraenke(IndexMaske& maske, const IdentifierImpl& feld, const FeldInfo& info) {
  // The mask holds the sub-area at the front, the line at the back and the index levels between
  // them. The line is addressed from the back because fields differ in depth: in a mask of four
  // bits, a field with two indices uses bit 1 for its level and bit 3 for its line, and leaves bit
  // 2 alone. Bits are only ever cleared, so the restrictions of several fields add up in whatever
  // order they come.
  const std::vector<int>& indizes = feld.getIndizes();
  if (feld.getUntersachbereich() != BeliebigerIndex && info.maxUsb != KeinUntersachbereich) maske.front() = false;
  for (std::size_t ebene = 0; ebene + 1 < indizes.size() && ebene < info.maxIndices.size(); ++ebene) {
    // A dimension with a single possible instance keeps its bit, since naming that instance
    // excludes nothing.
    if (info.maxIndices[ebene] > 1 && indizes[ebene] != BeliebigerIndex) maske[ebene + 1] = false;
  }
  if (info.maxZeile > 1 && !indizes.empty() && indizes.back() != BeliebigerIndex) maske.back() = false;
}

/// What a text of the meta data gives; empty when the data kind has no such value.
template <typename Lesen>
std::string oderLeer(Lesen lesen) {
  // Used while an error is being put together: a missing year or version must not replace the
  // error that is to be reported. Other exceptions still get through.
  try {
    return lesen();
  } catch (const boost::bad_any_cast&) {
    return {};
  }
}

// Three of the constructor's arguments are plain strings in a row, application, year, data kind,
// so a swap would compile unnoticed.
ValidatorException validatorException(const IMetaDataValidierung& meta, const std::string& jahr,
                                      const std::string& meldung) {
  return {meta.getAnwendung(), jahr, meta.getDatenart(), meldung};
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, ValidierungsKontext* kontext,
                                                 const ValidationLogger* logger, const ValidierungsModus* modus,
                                                 const IMetaDataValidierung* meta, const CheckCommand* pruefung)
    : RuntimeController(ergebnis, kontext, logger, modus, meta), pruefung_(pruefung) {
  // The base constructor has already put the context through nichtNull, which is why it can be
  // dereferenced here.
  nichtNull(kontext->getDaten(), "daten");
}

void MainValidatorController::setAktuelleRegel(std::string_view regelPfad, int art, bool untersachbereichUmrechnen) {
  // The path is copied into a string, so the caller's view need not outlive this call.
  aktuelleRegel_ = regelPfad;
  meldetHinweise_ = art != 0;
  untersachbereichUmrechnen_ = untersachbereichUmrechnen;
}

void MainValidatorController::regelFeuert(const std::string& feldName, const Kombination& kombination,
                                          const std::string& regelId, std::string_view meldung) {
  fuegeEintragEin({feldName, kombination, "", Verweis()}, regelId, WertFehler, meldung);
}

void MainValidatorController::meldeAuswertungsfehler(const IdentifierImpl& feld, const std::string& regelId,
                                                     const std::runtime_error& fehler) {
  fuegeEintragEin(feld, regelId, WertFehler,
                  std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + fehler.what());
}

void MainValidatorController::fuegeEintragEin(const IdentifierImpl& feld, const std::string& regelId, int fehlerart,
                                              std::string_view meldung) {
  // The placeholders are expanded with the rule's own identifier and not with the reported one,
  // because the expansion converts the sub-area itself and would otherwise convert it twice.
  const std::string text = ersetzePlatzhalter(feld, meldung);
  const IdentifierImpl gemeldet = gemeldeteForm(feld);

  // This set owns the identifiers, and the two collections below receive pointers to its elements.
  // It therefore has to live until the sink and the logger are done, and the pointers end with
  // this call.
  const std::set<IdentifierImpl> felder = beteiligteFelder(*meta_, *kontext_, aktuelleRegel_, feld);
  IdentifierMenge beteiligt;
  IdentifierMenge nichtGefunden;
  for (const auto& beteiligtesFeld : felder) {
    beteiligt.insert(&beteiligtesFeld);
    // A field with such an index at any position is listed among the involved fields as well as
    // among those not found.
    if (std::ranges::count(beteiligtesFeld.getIndizes(), SchluesselNichtGefunden) > 0) {
      nichtGefunden.insert(&beteiligtesFeld);
    }
  }

  if (logger_->isDebugEnabled()) logger_->debug(meldetHinweise_ ? "Fuege Hinweis ein" : "Fuege Fehler ein");
  if (meldetHinweise_) {
    ergebnis_->addHinweis(aktuelleRegel_, regelId, gemeldet, text, fehlerart, beteiligt, {}, nichtGefunden);
  } else {
    ergebnis_->addFehler(aktuelleRegel_, regelId, gemeldet, text, fehlerart, beteiligt, {}, nichtGefunden);
  }
  logger_->logRegelFeuert(aktuelleRegel_, gemeldet, *kontext_->getDaten());
}

IdentifierImpl MainValidatorController::gemeldeteForm(const IdentifierImpl& feld) const {
  IdentifierImpl gemeldet = kontext_->externeForm(feld);
  // externeForm also converts the sub-area, so the rule's own number is put back afterwards; the
  // indices keep their external form.
  if (!untersachbereichUmrechnen_) gemeldet.setUntersachbereich(feld.getUntersachbereich());
  return gemeldet;
}

void MainValidatorController::regelNichtAusgewertet(const std::string& grund) {
  logger_->logRegelNichtAusgewertet(aktuelleRegel_, grund);
}

void MainValidatorController::beschraenkeIndexebenen() {
  // Starting at two gives the mask at least three bits, so that sub-area, one level and line each
  // have their own even if no field is relevant.
  std::size_t ebenen = 2;
  for (const auto& feld : kontext_->getRelevanteIdentifier()) ebenen = std::max(ebenen, feld.getIndizes().size());
  IndexMaske maske(ebenen + 1, true);
  // Needs the final size of the mask, hence the second pass. For example, a field without
  // sub-areas, with indices {3, BeliebigerIndex} and up to 5 instances on its level, turns {true,
  // true, true} into {true, false, true}.
  for (const auto& feld : kontext_->getRelevanteIdentifier()) {
    beschraenke(maske, feld, getFeldInfo(*meta_, feld.getName()));
  }
  leser_.setIndexMaske(std::move(maske));
}

Wahrheit MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                              const IdentifierImpl& feld) const {
  IApplikationsBed* bedingung = kontext_->findeApplikationsbedingung(name);
  if (!bedingung) {
    const std::string meldung = "Applikationsbedingung '" + name + "' für Regel '" + aktuelleRegel_ + "' fehlt";
    const std::string vz = oderLeer([this] { return meta_->getVZ(); });
    // The inner exception only supplies its full text, so what() of the thrown one already names
    // application, data kind and year.
    throw validatorException(*meta_, vz, validatorException(*meta_, vz, meldung).getGesamtText());
  }
  const IdentifierImpl externesFeld = kontext_->externeForm(feld);
  const IdentifierMenge angefragt = leser_.istTeilvalidierung() ? kontext_->getAngefragteFelder() : IdentifierMenge();
  std::vector<const IIdentifier*> fehlerhaft;
  for (const auto& fehlerhaftesFeld : kontext_->getFehlerhafteFelderExtern()) fehlerhaft.push_back(&fehlerhaftesFeld);
  // The condition is foreign code and may throw anything, hence the second handler for types
  // outside std::exception. Both handlers call a [[noreturn]] method, so no path leaves this
  // function without a result.
  try {
    return wenn(bedingung->evaluate(kontext_->getDaten(), externesFeld, angefragt, fehlerhaft, logger_->getLogger()));
  } catch (const std::exception& fehler) {
    meldeFehlerInBedingung(name, std::string("Exception: '") + fehler.what() + "'.");
  } catch (...) {
    meldeFehlerInBedingung(name, "unbekannte Exception");
  }
}

void MainValidatorController::meldeFehlerInBedingung(const std::string& name, const std::string& fehler) const {
  const std::string meldung = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel_ + "' wirft " + fehler;
  // Logged before the throw, so the log has the failure even if a caller swallows the exception.
  if (logger_->isErrorEnabled()) logger_->error(meldung);
  throw validatorException(*meta_, oderLeer([this] { return getZeitraumText(*meta_); }), meldung);
}

}  // namespace queltorules_30_0
