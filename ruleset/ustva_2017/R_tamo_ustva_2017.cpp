/*
 * Turns a rule mode into calls of rule functions, which it takes from the rule table rather than
 * naming them here. A full run first calls the rules for the document as a whole, if errors are
 * wanted, and then walks the occurrences of Anmeldungssteuern and calls the wanted groups for
 * each. A partial run skips that walk and lets a checker pick the rules by field number.
 */
#include "ruleset/ustva_2017/R_tamo_ustva_2017.h"

#include <memory>
#include <stdexcept>

#include "rules/engine/RuntimeController.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/values/NichtNull.h"
#include "ruleset/ustva_2017/Feldtabelle.h"
#include "ruleset/ustva_2017/Meta_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/TVCheck_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/regeln/Regeltabelle.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

// Marked noreturn so that erzeugeChecker may end its default case without returning a value.
[[noreturn]] void wirfUnbekannteRegelart(int regelart) {
  throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

std::unique_ptr<TVCheck> erzeugeChecker(int regelart) {
  switch (regelart) {
    case RegelartFehler:
      return std::make_unique<TVCheckFehler_tamo_ustva_2017>();
    case RegelartHinweis:
      return std::make_unique<TVCheckHinweis_tamo_ustva_2017>();
    case RegelartAlle:
      return std::make_unique<TVCheckAlle_tamo_ustva_2017>();
    default:
      wirfUnbekannteRegelart(regelart);
  }
}

// The rules run in table order, so the table decides the sequence within a group.
void pruefeGruppe(R_tamo_ustva_2017& regeln, Regelgruppe gruppe, RuntimeController& ctl,
                  const std::vector<int>& indizes) {
  for (const Regeleintrag& regel : regeltabelle()) {
    if (regel.gruppe == gruppe) regel.fuehreAus(regeln, ctl, indizes);
  }
}

// Whatever is not Falsch counts as present, so any other answer leads to the rules being run
// rather than skipped.
bool istWurzelVorhanden(RuntimeController& ctl, int vorkommen) {
  return ctl.istContainerVorhanden("Anmeldungssteuern", vorkommen, BeliebigerIndex, "") != Falsch;
}

}  // namespace

R_tamo_ustva_2017::R_tamo_ustva_2017(const Meta_tamo_ustva_2017* meta) : meta_(nichtNull(meta, "meta")) {}

void R_tamo_ustva_2017::checkAll(RuntimeController& ctl, const ValidierungsModus& modus) {
  switch (modus.getRegelart()) {
    case RegelartFehler:
      return checkAllFehler(ctl);
    case RegelartHinweis:
      return checkAllHinweise(ctl);
    case RegelartAlle:
      return checkAllAlle(ctl);
    default:
      wirfUnbekannteRegelart(modus.getRegelart());
  }
}

void R_tamo_ustva_2017::check(RuntimeController& ctl, const ValidierungsModus& modus,
                              const RelevanteFelder& relevanteFelder) {
  // Made before any rule runs, so an unknown kind throws with nothing checked.
  const std::unique_ptr<TVCheck> checker = erzeugeChecker(modus.getRegelart());
  TVCheckPreliminary_tamo_ustva_2017 vorab;
  // The whole field list passes through vorab before checker starts: with fields A and B the order
  // is vorab A, vorab B, checker A, checker B. The cast gives both elements the same type, which
  // the braced list needs.
  for (TVCheck* durchgang : {static_cast<TVCheck*>(&vorab), checker.get()}) {
    durchgang->setValidator(this);
    for (const auto& [name, feld] : relevanteFelder) {
      // The meta model translates the field's name into the number by which the rule table is
      // searched; the map key is not used.
      durchgang->check(ctl, meta_->getMetaDataValidierung()->getValidierung(feld.getName()), feld.getIndizes());
    }
  }
}

void R_tamo_ustva_2017::checkAllFehler(RuntimeController& ctl) {
  pruefeWurzelFehler(ctl);
  durchlaufeAnmeldungssteuernFehler(ctl);
}

void R_tamo_ustva_2017::checkAllHinweise(RuntimeController& ctl) { durchlaufeAnmeldungssteuernHinweise(ctl); }

void R_tamo_ustva_2017::checkAllAlle(RuntimeController& ctl) {
  pruefeWurzelAlle(ctl);
  durchlaufeAnmeldungssteuernAlle(ctl);
}

void R_tamo_ustva_2017::pruefeWurzelFehler(RuntimeController& ctl) {
  // Occurrences count from 1, so index 0 stands for none of them.
  pruefeGruppe(*this, Regelgruppe::Wurzelfehler, ctl, {0});
}

void R_tamo_ustva_2017::durchlaufeAnmeldungssteuernFehler(RuntimeController& ctl) {
  durchlaufeAnmeldungssteuern(ctl, &R_tamo_ustva_2017::pruefeAnmeldungssteuernFehler);
}

void R_tamo_ustva_2017::durchlaufeAnmeldungssteuernHinweise(RuntimeController& ctl) {
  durchlaufeAnmeldungssteuern(ctl, &R_tamo_ustva_2017::pruefeAnmeldungssteuernHinweise);
}

void R_tamo_ustva_2017::durchlaufeAnmeldungssteuernAlle(RuntimeController& ctl) {
  durchlaufeAnmeldungssteuern(ctl, &R_tamo_ustva_2017::pruefeAnmeldungssteuernAlle);
}

void R_tamo_ustva_2017::durchlaufeAnmeldungssteuern(RuntimeController& ctl, Walker jeVorkommen) {
  if (!istWurzelVorhanden(ctl, BeliebigerIndex)) return;
  // A gap does not end the walk: with a limit of 3 and occurrences 1 and 3 present, the rules run
  // with {1} and then with {3}.
  for (int vorkommen = 1; vorkommen <= kMaxVorkommen; ++vorkommen) {
    if (istWurzelVorhanden(ctl, vorkommen)) (this->*jeVorkommen)(ctl, {vorkommen});
  }
}

void R_tamo_ustva_2017::pruefeAnmeldungssteuernFehler(RuntimeController& ctl, const std::vector<int>& indizes) {
  pruefeGruppe(*this, Regelgruppe::Fehler, ctl, indizes);
}

void R_tamo_ustva_2017::pruefeAnmeldungssteuernHinweise(RuntimeController& ctl, const std::vector<int>& indizes) {
  pruefeGruppe(*this, Regelgruppe::Hinweis, ctl, indizes);
}

void R_tamo_ustva_2017::pruefeAnmeldungssteuernAlle(RuntimeController& ctl, const std::vector<int>& indizes) {
  // Errors and hints alternate by occurrence: errors of 1, hints of 1, errors of 2, hints of 2.
  pruefeAnmeldungssteuernFehler(ctl, indizes);
  pruefeAnmeldungssteuernHinweise(ctl, indizes);
}

}  // namespace tamo_ustva_2017
