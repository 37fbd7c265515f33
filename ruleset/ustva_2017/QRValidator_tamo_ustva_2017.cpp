/*
 * Runs the rules of UStVA 2017 over the caller's data, either all of them or those for named
 * fields. Both entry points pack their arguments into an Aufruf and go through pruefe, which
 * checks the pointers, sets up meta model and rules once, and then picks the full or the partial
 * run. With debug logging the run writes into a recording wrapper around the caller's result. The
 * set-up is the state that calls share, while a CheckCommand is built anew for each run.
 */
#include "ruleset/ustva_2017/QRValidator_tamo_ustva_2017.h"

#include <exception>

#include "rules/engine/CheckCommand.h"
#include "rules/results/ErgebnisWrapper.h"
#include "rules/results/TestfallProtokoll.h"
#include "rules/values/NichtNull.h"
#include "ruleset/ustva_2017/Definitionen.h"
#include "ruleset/ustva_2017/Meta_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/R_tamo_ustva_2017.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

/// Logs whatever ends the run, and passes it on.
void mitFehlerprotokoll(const char* methode, ILogger& logger, auto lauf) {
  try {
    lauf();
  } catch (const std::exception& fehler) {
    if (logger.isErrorEnabled()) logger.error(std::string("Unerwarteter Fehler in ") + methode + ": " + fehler.what());
    // A bare throw passes on the same exception object, so the caller still sees its concrete
    // type; throwing fehler would copy it down to std::exception.
    throw;
  } catch (...) {
    if (logger.isErrorEnabled()) logger.error(std::string("Unbekannte exception in ") + methode + ".");
    throw;
  }
}

}  // namespace

/// The arguments of checkAll or check.
struct QRValidator_tamo_ustva_2017::Aufruf {
  bool istCheckAll;
  IDaten* daten;
  const IdentifierMenge& felder;
  const Applikationsbedingungen& bedingungen;
  const ValidierungsModus& modus;
  ILogger* logger;
};

QRValidator_tamo_ustva_2017::QRValidator_tamo_ustva_2017() = default;

// Defined here because destroying regeln_ needs the complete R_tamo_ustva_2017, which the header
// only declares.
QRValidator_tamo_ustva_2017::~QRValidator_tamo_ustva_2017() = default;

void QRValidator_tamo_ustva_2017::checkAll(IDaten* daten, const Applikationsbedingungen& bedingungen,
                                           IErgebnis* ergebnis, const ValidierungsModus& modus, ILogger* logger) {
  // The empty field set is a temporary that lives until this call ends, which is as long as the
  // Aufruf refers to it.
  pruefe({true, daten, {}, bedingungen, modus, logger}, ergebnis);
}

void QRValidator_tamo_ustva_2017::check(IDaten* daten, const IdentifierMenge& felder,
                                        const Applikationsbedingungen& bedingungen, IErgebnis* ergebnis,
                                        const ValidierungsModus& modus, ILogger* logger) {
  pruefe({false, daten, felder, bedingungen, modus, logger}, ergebnis);
}

IMetaDatenartVZApp* QRValidator_tamo_ustva_2017::getMeta() {
  initialisiere();
  return meta_;
}

boost::any QRValidator_tamo_ustva_2017::getWert(const std::string& schluessel) const {
  return getEigenschaft(schluessel);
}

void QRValidator_tamo_ustva_2017::initialisiere() {
  if (regeln_) return;
  meta_ = getMetaDatenartVZApp();
  // Set last: if either step throws, regeln_ stays null and the next call starts the set-up again.
  regeln_ = std::make_unique<R_tamo_ustva_2017>(meta_);
}

void QRValidator_tamo_ustva_2017::pruefe(const Aufruf& aufruf, IErgebnis* ergebnis) {
  // Null pointers and failures of the set-up throw before mitFehlerprotokoll is entered, so they
  // reach the caller unlogged.
  nichtNull(aufruf.daten, "daten");
  nichtNull(ergebnis, "ergebnis");
  nichtNull(aufruf.logger, "logger");
  initialisiere();
  const auto lauf = [&](IErgebnis* ziel) {
    aufruf.istCheckAll ? checkAllIntern(aufruf, ziel) : checkIntern(aufruf, ziel);
  };
  if (!aufruf.logger->isDebugEnabled()) {
    lauf(ergebnis);
    return;
  }
  ErgebnisWrapper mitschrift(ergebnis);
  // Declared after mitschrift and so destroyed before it; its pointer to the wrapper holds to the
  // end, also when the run throws.
  const TestfallProtokoll protokoll(aufruf.daten, &mitschrift, aufruf.felder, aufruf.bedingungen, aufruf.modus,
                                    aufruf.logger, meta_->getMetaDataValidierung(), aufruf.istCheckAll);
  lauf(&mitschrift);
}

void QRValidator_tamo_ustva_2017::checkAllIntern(const Aufruf& aufruf, IErgebnis* ergebnis) {
  mitFehlerprotokoll("Validator_tamo_ustva_2017::checkAll()", *aufruf.logger, [&] {
    CheckCommand command(regeln_.get(), aufruf.modus, meta_->getMetaDataValidierung(), aufruf.logger);
    command.checkAll(aufruf.daten, aufruf.bedingungen, ergebnis);
  });
}

void QRValidator_tamo_ustva_2017::checkIntern(const Aufruf& aufruf, IErgebnis* ergebnis) {
  mitFehlerprotokoll("Validator_tamo_ustva_2017::check()", *aufruf.logger, [&] {
    CheckCommand command(regeln_.get(), aufruf.modus, meta_->getMetaDataValidierung(), aufruf.logger);
    command.check(aufruf.daten, aufruf.felder, aufruf.bedingungen, ergebnis);
  });
}

}  // namespace tamo_ustva_2017
