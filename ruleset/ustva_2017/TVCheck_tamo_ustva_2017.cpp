/*
 * Runs, in table order, the rules attached to one field, either the hints or everything else.
 */
#include "ruleset/ustva_2017/TVCheck_tamo_ustva_2017.h"

#include "rules/values/NichtNull.h"
#include "ruleset/ustva_2017/regeln/Regeltabelle.h"

namespace tamo_ustva_2017 {

void TVCheck::pruefeFeld(queltorules_30_0::RuntimeController& ctl, int feld, const std::vector<int>& indizes,
                         bool hinweise) {
  for (const Regeleintrag& regel : regeltabelle()) {
    // Wurzelfehler is not Hinweis, so root rules count as errors here.
    if (regel.feld == feld && (regel.gruppe == Regelgruppe::Hinweis) == hinweise) {
      regel.fuehreAus(*queltorules_30_0::nichtNull(regeln_, "regeln"), ctl, indizes);
    }
  }
}

}  // namespace tamo_ustva_2017
