/*
 * Builds one rule from its head, a field, a message and a condition, and runs it against the
 * controller of a run. The constructor fixes the texts and the index combination once, so that
 * pruefe only asks the condition and hands the stored parts on. The free functions spell the same
 * indices as text, which is why a condition's references fit the combination it is asked with.
 */
#include "ruleset/ustva_2017/regeln/Regel.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "rules/engine/MainValidatorController.h"
#include "rules/values/IdentifierImpl.h"
#include "rules/values/Text.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

// Has to stay in step with kombination_: the sub-area first, then a 1 for each level.
std::string mitIndizes(std::string name, std::size_t ebenen) {
  name += "@" + std::to_string(KeinUntersachbereich);
  for (std::size_t i = 0; i < ebenen; ++i) name += "@1";
  return name;
}

}  // namespace

Regel::Regel(const Regelkopf& kopf, const Feld& feld, std::string_view meldung, Bedingung bedingung, Befund befund)
    : pfad_(std::string(containerPfad(kopf.ort)) + "/" + kopf.name),
      id_(kopf.id),
      feld_(feld.uniqueName),
      meldung_(replaceAll(meldung, "$Feld$", platzhalter(feld))),
      kombination_(1 + feld.ebenen(), 1),
      bedingung_(std::move(bedingung)),
      befund_(befund) {
  kombination_.front() = KeinUntersachbereich;
}

void Regel::pruefe(RuntimeController& ctl) const {
  // A controller of another type throws std::bad_cast here, outside the try, so it reaches the
  // caller.
  auto& lauf = dynamic_cast<MainValidatorController&>(ctl);
  lauf.setAktuelleRegel(pfad_, static_cast<int>(befund_), false);
  try {
    if (bedingung_(ctl, kombination_)) lauf.regelFeuert(feld_, kombination_, id_, meldung_);
  } catch (const std::runtime_error& fehler) {
    // Exceptions of other kinds, such as std::logic_error, pass through to the caller.
    lauf.meldeAuswertungsfehler(IdentifierImpl(feld_, kombination_, "", Verweis()), id_, fehler);
  }
}

std::string referenz(const Feld& feld) { return mitIndizes(feld.uniqueName, feld.ebenen()); }

std::string referenz(Container container) {
  const char* pfad = containerPfad(container);
  return mitIndizes(pfad, zaehleZeichen(pfad, '/'));
}

std::string feldliste(Container container) {
  std::vector<std::string> referenzen;
  for (const Feld& feld : felder()) {
    if (feld.container == container) referenzen.push_back(referenz(feld));
  }
  return join(referenzen, ',');
}

std::string platzhalter(const Feld& feld) { return "$" + referenz(feld) + "$"; }

}  // namespace tamo_ustva_2017
