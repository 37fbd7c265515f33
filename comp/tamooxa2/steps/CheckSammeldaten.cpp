#include "comp/tamooxa2/steps/CheckSammeldaten.h"

#include <optional>
#include <typeinfo>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/pipeline/Anfrage.h"
#include "comp/tamooxa2/print/Fehlercode.h"
#include "comp/tamooxa2/steps/Empfaenger.h"
#include "rules/values/NichtNull.h"
#include "util/Conversion.h"

namespace tamo::oxa2 {
namespace {

/// Throws std::bad_cast for a tax office without a number.
std::optional<std::string> landVon(const OXADaten& block, const ProcessingContext& kontext) {
  if (block.getEmpfaengerId() != kEmpfaengerFinanzamt) return block.getEmpfaenger();
  return getBundesland(kontext.getDefinitionsdaten(), util::fromString<int>(landnummer(block.getEmpfaenger())));
}

}  // namespace

CheckSammeldaten::CheckSammeldaten(std::shared_ptr<INutzdatenComparison> comparison)
    : comparison_(std::move(comparison)) {
  rules::nichtNull(comparison_.get(), "comparison");
}

int CheckSammeldaten::process(iface::IVorgang* vorgang, const ProcessingContext& kontext,
                              VerarbeitungsErgebnis& /*ergebnis*/) {
  OXANutzdatenListe* liste = requireNutzdaten(vorgang);
  if (!liste) return iface::ResultCode::InconsistentState;
  if (liste->getAnzahl() == 0) return iface::ResultCode::InternalError;

  logDebug("Beginne Sammeldaten-Checks");
  int code = iface::ResultCode::Ok;
  for (unsigned i = 1; i < liste->getAnzahl() && isOk(code); ++i) {
    code = mergeResultCodes(code, comparison_->compare(kontext, liste->get(0), liste->get(i)));
  }
  logDebug("Beende Sammeldaten-Checks, Rueckgabe: ", Fehlercode{code});
  return code;
}

int CompareContent::compare(const ProcessingContext& /*kontext*/, OXADaten* erster, OXADaten* anderer) {
  const std::string& a = (erster->*accessor_)();
  const std::string& b = (anderer->*accessor_)();
  if (a == b) return iface::ResultCode::Ok;
  logError("Die angegebenen Werte \"", a, "\" und: \"", b, "\" in ", name_, " sind nicht einheitlich");
  return fehlercode_;
}

int CompareBundesland::compare(const ProcessingContext& kontext, OXADaten* erster, OXADaten* anderer) {
  const std::string& a = erster->getEmpfaenger();
  const std::string& b = anderer->getEmpfaenger();
  try {
    const auto erstesLand = landVon(*erster, kontext);
    const auto anderesLand = erstesLand ? landVon(*anderer, kontext) : std::nullopt;
    if (!anderesLand) return iface::ResultCode::InternalError;
    if (erstesLand == anderesLand) return iface::ResultCode::Ok;
  } catch (const std::bad_cast&) {
    logError("Ein angegebender Empfaenger ist nicht numerisch (", a, "\" oder: \"", b, ')');
    return iface::ResultCode::Ok;
  }
  logError("Die angegebenen Werte \"", a, "\" und: \"", b, "\" im Empfaenger gehoeren nicht zum selben Bundesland");
  return fehlercode_;
}

}  // namespace tamo::oxa2
