#include "comp/tamooxa2/validation/OxaValidator.h"

#include <utility>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/logging/OxaLoggerAdapter.h"
#include "comp/tamooxa2/validation/DefdatenSteuernummerImpl.h"
#include "comp/tamooxa2/validation/KontextFelder.h"
#include "comp/tamooxa2/validation/OxaErgebnisAdapter.h"
#include "rules/engine/QueltoRulesException.h"
#include "rules/engine/ValidierungsModus.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {
namespace {

/// The first page of the income tax return. In any other data kind a first-page check finds no fields.
constexpr const char* kKontextErsteSeite = "/ESt1A";

struct GesammelteFelder {
  GesammelteFelder() = default;
  GesammelteFelder(const GesammelteFelder&) = delete;
  GesammelteFelder& operator=(const GesammelteFelder&) = delete;
  ~GesammelteFelder() { OxaValidator::freeIdentifiers(menge); }

  rules::IdentifierMenge menge;
};

rules::Regelart regelartFuer(const iface::IVorgangsdaten& vorgangsdaten) {
  if (!vorgangsdaten.mitHinweisen()) return rules::RegelartFehler;
  return vorgangsdaten.mitFehlern() ? rules::RegelartAlle : rules::RegelartHinweis;
}

int bewerte(const OxaErgebnisAdapter& adapter) {
  const int fehler = adapter.getAnzahlFehler(rules::WertFehler) + adapter.getAnzahlFehler(rules::AuslassungsFehler);
  if (fehler > 0) {
    logInfo("Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
    return iface::ResultCode::PlausibilityErrors;
  }
  if (adapter.getAnzahlHinweise() > 0) {
    logInfo("Es wurden ", adapter.getAnzahlHinweise(), " Hinweise gefunden");
    return iface::ResultCode::HintsOnly;
  }
  logDebug("Beende Validierung: Keine Fehler gefunden");
  return iface::ResultCode::Ok;
}

}  // namespace

OxaValidator::OxaValidator(rules::IQRValidator* validator) : validator_(rules::nichtNull(validator, "validator")) {}

int OxaValidator::process(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block, const ProcessingContext& kontext,
                          VerarbeitungsErgebnis& ergebnis) {
  OxaLoggerAdapter logger;
  const DefdatenSteuernummerImpl defdaten(kontext.getDefinitionsdaten());
  rules::ValidierungsModus modus;
  modus.setDefdatenSteuernummer(&defdaten);
  modus.setRegelart(regelartFuer(*vorgangsdaten));

  const bool feldnamenEindeutig =
      rules::metaWert<bool>(*validator_->getMeta(), rules::IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
  OxaErgebnisAdapter adapter(vorgangsdaten, block, &ergebnis, feldnamenEindeutig);
  setzeBedingungsKontext(vorgangsdaten, block, kontext, &adapter);
  try {
    if (vorgangsdaten->istErsteSeiteDruck()) {
      pruefeErsteSeite(block, &adapter, modus, &logger);
    } else {
      validator_->checkAll(block, bedingungenNachName_, &adapter, modus, &logger);
    }
  } catch (const rules::ValidatorException& fehler) {
    logError("Aufruf des Validators scheiterte: ", fehler.what());
    return iface::ResultCode::InternalError;
  }
  return bewerte(adapter);
}

void OxaValidator::addApplikationsbedingung(const std::string& name,
                                            std::shared_ptr<OxaApplikationsbedingung> bedingung) {
  rules::nichtNull(bedingung.get(), "bedingung");
  bedingungen_.push_back(std::move(bedingung));
  bedingungenNachName_[name] = bedingungen_.back().get();
}

void OxaValidator::setzeBedingungsKontext(iface::IVorgangsdaten* vorgangsdaten, OXADaten* block,
                                          const ProcessingContext& kontext, rules::IErgebnis* adapter) {
  for (const auto& bedingung : bedingungen_) bedingung->setContext(vorgangsdaten, block, &kontext, adapter);
}

void OxaValidator::freeIdentifiers(rules::IdentifierMenge& felder) {
  for (const rules::IIdentifier* feld : felder) delete feld;
  felder.clear();
}

void OxaValidator::pruefeErsteSeite(OXADaten* block, rules::IErgebnis* adapter, const rules::ValidierungsModus& modus,
                                    rules::ILogger* logger) {
  GesammelteFelder felder;
  collectKontextFelder(kKontextErsteSeite, validator_->getMeta(), felder.menge);
  validator_->check(block, felder.menge, bedingungenNachName_, adapter, modus, logger);
}

}  // namespace tamo::oxa2
