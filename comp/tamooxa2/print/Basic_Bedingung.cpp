/*
 * Answers yes-or-no questions about a field or about the state of the printout, for the conditions
 * derived from this class. The questions about a field look at the field they are given, while
 * istSachbereichswechsel asks the data-set service for the current one and compares it with a
 * value in the global scope. The two getters fetch service and scope, and log when they fail; the
 * questions then answer false. Nothing here changes a variable, so the questions can be asked in
 * any order.
 */
#include "comp/tamooxa2/print/Basic_Bedingung.h"

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "host/api/print/PrintVariablen.h"

namespace tamo::print2 {
namespace {

constexpr const char* kKeineDaten = "keine Daten vorhanden";

/// Logs the reason for an answer.
bool antwort(bool ergebnis, const char* grund) {
  // The reason is logged at debug level, apart from the errors that the getters report.
  oxa2::logDebug(grund);
  return ergebnis;
}

}  // namespace

bool Basic_Bedingung::getDataSetService(const FormatState* state,
                                        BaseIntrusivePtr<DataSetServiceTaMoDataImpl>& service) {
  service = findeDataSetService(state);
  if (!service) {
    oxa2::logError("Kann Service ", DataSetServiceTaMoDataImplName,
                   " zum Zugriff auf TaMoData nicht auffinden - Bedingung wird ignoriert");
  }
  return service != nullptr;
}

bool Basic_Bedingung::getVariables(const FormatState* state, variable_scope_t scope,
                                   BaseIntrusivePtr<FormatStateVariables>& variablen) {
  // A null state counts as a missing scope and is logged in the same way.
  variablen = state ? state->getVariables(scope) : nullptr;
  if (!variablen) {
    oxa2::logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", int{scope},
                   " nicht zugreifen - Bedingung wird ignoriert!");
  }
  return variablen != nullptr;
}

bool Basic_Bedingung::hatKennzahl(const BaseIntrusivePtr<DataField>& feld) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::Basic_Bedingung::hatKennzahl");
  if (!feld) return antwort(false, kKeineDaten);
  // The log call stands behind the &&, so a field without a Kennzahl gives false without a log
  // line.
  return feld->hatKennzahl() && antwort(true, "eine kennzahl vorhanden ");
}

bool Basic_Bedingung::hatMZI_1(const BaseIntrusivePtr<DataField>& feld) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::Basic_Bedingung::hatMZI_1");
  if (!feld) return antwort(false, kKeineDaten);
  // A field without an Mzi is not taken for one in the first row.
  if (!feld->hatMzi()) return antwort(false, "kein Mzi");
  return feld->getMzi() == 1 && antwort(true, "Mzi ist 1");
}

bool Basic_Bedingung::hatUntersachbereich(const BaseIntrusivePtr<DataField>& feld, const FormatState* state) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::Basic_Bedingung::hatUntersachbereich");
  if (!feld) return antwort(false, kKeineDaten);
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service;
  BaseIntrusivePtr<FormatStateVariables> global;
  // The service is only required to be there; the answer itself comes from the field and the
  // document type.
  if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, global)) return false;

  const auto dokumentTyp = global->getStringVariable(businesslogic::kExportDokumentTyp);
  // Decided before the field is looked at, so its Untersachbereich does not matter in these
  // documents. A document type that is not set equals neither value and lets the field decide.
  if (dokumentTyp == businesslogic::kDokumentFzd || dokumentTyp == businesslogic::kDokumentKeeu) return false;
  return feld->hatUntersachbereich() ? antwort(true, "hat USB") : antwort(false, "hat kein USB");
}

bool Basic_Bedingung::istSachbereichswechsel(const FormatState* state) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::Basic_Bedingung::istSachbereichswechsel");
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service;
  BaseIntrusivePtr<FormatStateVariables> global;
  if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, global)) return false;

  const auto feld = service->getAktuellesFeld();
  if (!feld) return antwort(false, kKeineDaten);
  if (!feld->hatSachbereich()) return antwort(false, "Kein aktueller Sachbereich");
  const auto letzter = global->getStringVariable(CONTEXT_KEY_LETZTER_SB);
  // The first Sachbereich of a printout counts as a change, as there is nothing to compare it
  // with.
  if (!letzter) return antwort(true, "Kein vorangangener Sachbereich");

  oxa2::logDebug("Letzter Sachbereich ist=", *letzter);
  // With "10" as the last one, a field with "10" gives false and a field with "20" gives true.
  if (feld->getSachbereich() == *letzter) return false;
  oxa2::logDebug("Aktueller Sachbereich ist=", feld->getSachbereich());
  return true;
}

}  // namespace tamo::print2
