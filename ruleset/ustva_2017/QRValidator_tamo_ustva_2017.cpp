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

using namespace queltorules_30_0;

/// The arguments of checkAll or check.
struct QRValidator_tamo_ustva_2017::Aufruf {
  std::string name() const {
    return std::string("Validator_tamo_ustva_2017::") + (istCheckAll ? "checkAll()" : "check()");
  }

  bool istCheckAll;
  IDaten* daten;
  const IdentifierMenge& felder;
  const Applikationsbedingungen& bedingungen;
  const ValidierungsModus& modus;
  ILogger* logger;
};

QRValidator_tamo_ustva_2017::QRValidator_tamo_ustva_2017() = default;

QRValidator_tamo_ustva_2017::~QRValidator_tamo_ustva_2017() = default;

void QRValidator_tamo_ustva_2017::checkAll(IDaten* daten, const Applikationsbedingungen& bedingungen,
                                           IErgebnis* ergebnis, const ValidierungsModus& modus, ILogger* logger) {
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
  regeln_ = std::make_unique<R_tamo_ustva_2017>(meta_);
}

void QRValidator_tamo_ustva_2017::pruefe(const Aufruf& aufruf, IErgebnis* ergebnis) {
  nichtNull(aufruf.daten, "daten");
  nichtNull(ergebnis, "ergebnis");
  nichtNull(aufruf.logger, "logger");
  initialisiere();
  if (!aufruf.logger->isDebugEnabled()) {
    pruefeIntern(aufruf, ergebnis);
    return;
  }
  ErgebnisWrapper mitschrift(ergebnis);
  const TestfallProtokoll protokoll(aufruf.daten, &mitschrift, aufruf.felder, aufruf.bedingungen, aufruf.modus,
                                    aufruf.logger, meta_->getMetaDataValidierung(), aufruf.istCheckAll);
  pruefeIntern(aufruf, &mitschrift);
}

void QRValidator_tamo_ustva_2017::pruefeIntern(const Aufruf& aufruf, IErgebnis* ergebnis) {
  ILogger& logger = *aufruf.logger;
  try {
    CheckCommand lauf(regeln_.get(), aufruf.modus, meta_->getMetaDataValidierung(), &logger);
    if (aufruf.istCheckAll) {
      lauf.checkAll(aufruf.daten, aufruf.bedingungen, ergebnis);
    } else {
      lauf.check(aufruf.daten, aufruf.felder, aufruf.bedingungen, ergebnis);
    }
  } catch (const std::exception& fehler) {
    if (logger.isErrorEnabled()) logger.error("Unerwarteter Fehler in " + aufruf.name() + ": " + fehler.what());
    throw;
  } catch (...) {
    if (logger.isErrorEnabled()) logger.error("Unbekannte exception in " + aufruf.name() + ".");
    throw;
  }
}

}  // namespace tamo_ustva_2017
