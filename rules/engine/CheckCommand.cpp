/*
 * Controls a validation run from the call to the rules. checkAll and check load the context with
 * conditions and data, have pruefeFormal examine the values, and start the rules through a
 * MainValidatorController unless sollRegelnPruefen objects. A partial run also turns the requested
 * identifiers into known fields with unique names before the formal check, and into one pattern
 * per name after it. This order is binding, because the formal check supplies the sub-area
 * assignment and maxUntersachbereich_ that merkeRelevanteFelder reads.
 */
#include "rules/engine/CheckCommand.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "rules/engine/MainValidatorController.h"
#include "rules/engine/MetaAbfragen.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

/// Widens the pattern until it covers the other identifier too. A position that the other one lacks counts as
/// different.
void erweitere(IdentifierImpl& muster, const IdentifierImpl& anderer) {
  std::vector<int> indizes = muster.getIndizes();
  const std::vector<int>& andere = anderer.getIndizes();
  for (std::size_t i = 0; i < indizes.size(); ++i) {
    // {1, 2} widened by {1, 3} becomes {1, BeliebigerIndex}. A position that is already a wildcard
    // stays one, and surplus positions of the other identifier are ignored.
    if (i >= andere.size() || indizes[i] != andere[i]) indizes[i] = BeliebigerIndex;
  }
  muster.setIndizes(std::move(indizes));
  if (muster.getUntersachbereich() != anderer.getUntersachbereich()) muster.setUntersachbereich(BeliebigerIndex);
}

}  // namespace

// The initializers run in the order of the member declarations. meta_ comes first, so a null
// pointer throws before darstellungsFormat_ calls methods on meta.
CheckCommand::CheckCommand(IValidatorIntern* validatorIntern, const ValidierungsModus& modus,
                           const IMetaDataValidierung* meta, ILogger* logger)
    : meta_(nichtNull(meta, "meta")),
      kontext_(meta),
      modus_(modus),
      darstellungsFormat_(meta->getDezimaltrenner(), modus.getDarstellungsInformation(), meta->getVZJahr()),
      validatorIntern_(nichtNull(validatorIntern, "validatorIntern")),
      formaleFehlerMelden_(modus.getRegelart() != RegelartHinweis),
      logger_(logger) {}

CheckCommand::CheckCommand(IValidatorIntern* validatorIntern, const IMetaDataValidierung* meta, ILogger* logger,
                           IDaten* daten)
    : CheckCommand(validatorIntern, ValidierungsModus(), meta, logger) {
  // The formal check takes the store from the context, which checkAll and check would otherwise
  // fill.
  kontext_.setDaten(nichtNull(daten, "daten"));
}

void CheckCommand::checkAll(IDaten* daten, const Applikationsbedingungen& applikationsbedingungen,
                            IErgebnis* ergebnis) {
  const Zeitpunkt start = logger_.startZeitmessung();
  // Conditions and data must be in the context before the run starts, since both the formal check
  // and the controller work on it.
  kontext_.setApplikationsbedingungen(applikationsbedingungen);
  kontext_.setDaten(daten);
  validiereAlles(ergebnis);
  logger_.logDauer("Die Validierung der neuen Schnittstelle benötigt ", start);
}

void CheckCommand::check(IDaten* daten, const IdentifierMenge& felder,
                         const Applikationsbedingungen& applikationsbedingungen, IErgebnis* ergebnis) {
  const Zeitpunkt start = logger_.startZeitmessung();
  kontext_.setApplikationsbedingungen(applikationsbedingungen);
  kontext_.setDaten(daten);
  validiereTeil(felder, ergebnis);
  logger_.logDauer("Die Teilvalidierung der neuen Schnittstelle benötigt ", start);
}

void CheckCommand::validiereAlles(IErgebnis* ergebnis) {
  pruefeFormal(ergebnis);
  if (!sollRegelnPruefen(*ergebnis)) return;
  MainValidatorController controller(ergebnis, &kontext_, &logger_, &modus_, meta_, this);
  logger_.info("Starte alleRegeln");
  validatorIntern_->init(controller);
  validatorIntern_->checkAll(controller, modus_);
}

void CheckCommand::validiereTeil(const IdentifierMenge& felder, IErgebnis* ergebnis) {
  // Must precede the formal check, which examines the text only of values that match these
  // identifiers.
  const std::set<IdentifierImpl> angefragt = merkeAngefragteFelder(felder);
  pruefeFormal(ergebnis, angefragt);
  if (logger_.isInfoEnabled()) {
    logger_.info("Ende der formalen Überprüfung für relevante Felder - " +
                 std::to_string(ergebnis->getAnzahlFehler(WertFehler)) + " Fehler gefunden.");
  }
  if (!sollRegelnPruefen(*ergebnis)) return;
  // Only now is the walk over the store complete, so that external sub-area numbers can be
  // translated into internal ones.
  const RelevanteFelder relevanteFelder = merkeRelevanteFelder(angefragt);
  MainValidatorController controller(ergebnis, &kontext_, &logger_, &modus_, meta_, this);
  controller.beschraenkeIndexebenen();
  validatorIntern_->check(controller, modus_, relevanteFelder);
}

bool CheckCommand::sollRegelnPruefen(const IErgebnis& ergebnis) const {
  const char* grund = nullptr;
  if (modus_.getPruefungsart() == NurFormalOhnePflichtFeldPruefung) {
    grund = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
  } else if (modus_.getPruefungsart() == GesamtPruefungMitAbbruchBeiFormalenFehlern &&
             ergebnis.getAnzahlFehler(WertFehler) > anzahlTestIdFehler_) {
    grund = "Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung";
  }
  if (grund && logger_.isInfoEnabled()) logger_.info(grund);
  // The reason doubles as the decision: no reason means that the rules run, whether or not the
  // reason was logged.
  return grund == nullptr;
}

std::set<IdentifierImpl> CheckCommand::merkeAngefragteFelder(const IdentifierMenge& felder) {
  kontext_.setAngefragteFelder(felder);
  std::set<IdentifierImpl> angefragt;
  for (const IIdentifier* feld : felder) {
    // Unknown fields are only noted here. The formal check reports them at its end, and they do
    // not become part of the result.
    if (!meta_->istFeld(nichtNull(feld, "felder")->getName())) {
      kontext_.merkeUnbekanntesFeld(*feld);
      continue;
    }
    // For a duplicate, insert returns the element already present, so the reference is valid
    // either way.
    const IdentifierImpl& eindeutig = *angefragt.insert(mitEindeutigemNamen(*meta_, *feld)).first;
    if (eindeutig.getUntersachbereich() == BeliebigerIndex) {
      kontext_.markiereAlleUntersachbereiche(eindeutig.getName());
      kontext_.setAlleUntersachbereicheAngefragt(true);
    } else if (!kontext_.istAlleUntersachbereicheAngefragt()) {
      // Once a wildcard has asked for all sub-areas, single numbers are no longer collected.
      kontext_.fuegeAngefragtenUntersachbereichHinzu(eindeutig.getUntersachbereich());
    }
  }
  return angefragt;
}

// Works in two passes: the first translates the sub-areas and drops identifiers that become equal,
// the second registers each one and merges those of the same name.
RelevanteFelder CheckCommand::merkeRelevanteFelder(const std::set<IdentifierImpl>& angefragt) {
  std::set<IdentifierImpl> relevant;
  std::set<int> untersachbereiche;
  // Taken by copy, because elements of a set are constant and the sub-area is replaced.
  for (IdentifierImpl feld : angefragt) {
    feld.setUntersachbereich(kontext_.getUsbZuordnung().internerUsb(feld));
    untersachbereiche.insert(feld.getUntersachbereich());
    relevant.insert(std::move(feld));
  }
  // True only if some field met has sub-areas, no wildcard is requested, and the request does not
  // cover as many as the maximum. With a maximum of 3, the numbers 1 and 2 give true, while 1, 2
  // and 3 give false.
  kontext_.setNurEinzelneUntersachbereiche(maxUntersachbereich_ != kKeinUsbFeld &&
                                           !untersachbereiche.contains(BeliebigerIndex) &&
                                           std::ssize(untersachbereiche) != maxUntersachbereich_);
  RelevanteFelder jeName;
  for (const auto& feld : relevant) {
    kontext_.merkeRelevantesFeld(feld);
    // The first identifier of a name becomes its pattern; each further one widens that pattern
    // instead of replacing it.
    if (const auto [eintrag, neu] = jeName.try_emplace(feld.getName(), feld); !neu) erweitere(eintrag->second, feld);
  }
  // Moved away only here, since the loop above still reads the set.
  kontext_.setRelevanteIdentifier(std::move(relevant));
  return jeName;
}

}  // namespace queltorules_30_0
