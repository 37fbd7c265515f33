/*
 * Fills the variables of the local scope while the engine walks through a printout, from the form
 * down to the field. Each hook fetches the local scope first and gives up when there is none. The
 * hooks for blocks leave a request for extra room in their scope, and the next beginField turns it
 * into a distance above the field and resets it in the parent scope. beginField then has
 * formatiereFeldwert produce the texts and publishes them next to Kennzahl and Sachbereich. All
 * state lies in the scopes, so the hooks rely on the engine opening blocks before their fields.
 */
#include "comp/tamooxa2/print/BasicIteratorAttendant.h"

#include <string_view>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "comp/tamooxa2/print/formatter/Formatter.h"
#include "host/api/print/PrintVariablen.h"
#include "util/Conversion.h"

namespace tamo::print2 {
namespace {

using Variablen = BaseIntrusivePtr<FormatStateVariables>;

// The request flag: setzeAbstandVorErstemFeld sets it to 1, loeseAbstandEin reads it and puts it
// back to 0. Both must use the same name, or the room is never given.
constexpr std::string_view kAbstandSetzen = "setzeAbstandVorErstemFeld";
constexpr std::string_view kAbstand = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr const char* kStandardAbstand = "5";

// Unlike getVariables this does not name the scope in its message. The result may be null, so
// callers test it before use.
Variablen lokalOderAbbruch(const FormatState& state) {
  Variablen lokal = state.getVariables(SCOPE_LOCAL);
  if (!lokal) oxa2::logError("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
  return lokal;
}

/// Gives the field the room that its block has asked for, and withdraws the request from the block.
void loeseAbstandEin(const FormatState& state, FormatStateVariables& lokal) {
  // A flag that was never set compares unequal to 1 as well, so a field without a request keeps
  // its variables untouched.
  if (lokal.getIntVariable(kAbstandSetzen) != 1) return;
  const auto abstand = lokal.getStringVariable(kAbstand);
  if (!abstand) {
    oxa2::logDebug("Abstandswert nicht als Variable '", kAbstand,
                   "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", kStandardAbstand);
  }
  // A distance from the page description wins; without one the field gets "5".
  lokal.setStringVariable(kVarPlatzDavor, abstand.value_or(kStandardAbstand));
  // The 0 goes to the parent scope and not to the field's own, because the request belongs to the
  // block. Without this, later fields of the block that still see the 1 would get the room too.
  if (const Variablen block = state.getParentVariables()) block->setIntVariable(kAbstandSetzen, 0);
}

void setzeMitProtokoll(FormatStateVariables& lokal, std::string_view name, const std::string& wert) {
  lokal.setStringVariable(name, wert);
  oxa2::logDebug("\t", name, "\t:\t", wert);
}

}  // namespace

void BasicIteratorAttendant::beginPrintout(FormatState* state, const Element* gruppe, unsigned vordruckNr) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::beginPrintout");
  if (Variablen lokal; getVariables(state, SCOPE_LOCAL, lokal)) {
    lokal->setStringVariable("vordrucknr", util::toString(vordruckNr));
    lokal->setStringVariable("vordruck.name", gruppe->getTemplate().vordruckName);
  }
}

void BasicIteratorAttendant::beginBlock(FormatState* state, const Element* /*gruppe*/) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::beginBlock");
  if (const Variablen lokal = lokalOderAbbruch(*state)) setzeAbstandVorErstemFeld(lokal);
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* state, const Element* /*gruppe*/, int mzi) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::beginMultiBlock");
  // Does the same as beginBlock for a block that repeats, and also notes which repetition is
  // running. Each repetition asks for the room anew, so its first field is set apart again.
  if (Variablen lokal; getVariables(state, SCOPE_LOCAL, lokal)) {
    lokal->setStringVariable("mzibereich.aktuellerMZI", util::toString(mzi));
    setzeAbstandVorErstemFeld(lokal);
  }
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, const Element* /*gruppe*/, int untersachbereich) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::beginSubArea");
  if (Variablen lokal; getVariables(state, SCOPE_LOCAL, lokal)) {
    lokal->setStringVariable("untersachbereich.aktuellerUSB", util::toString(untersachbereich));
  }
}

void BasicIteratorAttendant::beginField(FormatState* state, const Element* /*vorlage*/, DataField* feld) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::BasicIteratorAttendant::beginField");
  const Variablen lokal = lokalOderAbbruch(*state);
  if (!lokal) return;
  oxa2::logDebug("Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
                 "mit Werten aus Feld mit Kennung = ", feld->getKennung());
  // Done before the value is formatted, so the request is used up by this field whatever its
  // content is.
  loeseAbstandEin(*state, *lokal);

  // Set for every field, whether or not it has a Sachbereich of its own.
  lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
  if (feld->hatSachbereich()) {
    setzeMitProtokoll(*lokal, PRINT_OUTPUT_VAR_FIELD_SB, feld->getSachbereich());
  } else {
    oxa2::logDebug("Kein Sachbereich fuer Feld mit ID=", feld->getKennung(), " gesetzt");
  }

  std::string wert;
  std::string kennzahlWert;
  // One call yields both texts, so it runs before the Kennzahl is checked. The second text is
  // published only for a field with a Kennzahl.
  formatiereFeldwert(state, feld, &wert, &kennzahlWert);
  lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, wert);
  if (feld->hatKennzahl()) {
    setzeMitProtokoll(*lokal, PRINT_OUTPUT_VAR_FIELD_KZ, feld->getKennzahl());
    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, kennzahlWert);
  } else {
    oxa2::logDebug("Keine Kennzahl fuer Feld mit ID=", feld->getKennung(), " gesetzt");
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides share this signature
void BasicIteratorAttendant::formatiereFeldwert(FormatState* state, BaseIntrusivePtr<DataField> feld, std::string* wert,
                                                std::string* kennzahlWert) {
  std::string feldformat = feld->getFeldformat();
  const auto* formatter = businesslogic::formatter::getFormatter(feldformat);

  // The context takes the bare pointer; the by-value parameter feld holds a reference to the field
  // for the whole call.
  businesslogic::formatter::FieldContext ctx(feld.get());
  ctx.setVeranlagungszeitraum(getVeranlagungszeitraum(state));
  ctx.formatState = state;
  // The service is optional here: without it the context gets no printDaten, and the value is
  // formatted all the same.
  if (BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service; getDataSetService(state, service)) {
    ctx.printDaten = service->getPrintDaten();
  } else {
    oxa2::logError("DataSetService nicht gefunden - wird ignoriert");
  }
  *wert = formatter->format(ctx, kennzahlWert);
}

// Overwrites the caller's pointer in any case, so after false it is null. The state itself is not
// checked and must not be null.
bool BasicIteratorAttendant::getVariables(const FormatState* state, variable_scope_t scope, Variablen& variablen) {
  variablen = state->getVariables(scope);
  if (!variablen) {
    oxa2::logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", int{scope},
                   " nicht zugreifen - wird ignoriert!");
  }
  return variablen != nullptr;
}

bool BasicIteratorAttendant::getDataSetService(const FormatState* state,
                                               BaseIntrusivePtr<DataSetServiceTaMoDataImpl>& service) {
  service = findeDataSetService(state);
  if (!service) {
    oxa2::logError("Kann Service ", DataSetServiceTaMoDataImplName,
                   " zum Zugriff auf TaMoData nicht auffinden - wird ignoriert");
  }
  return service != nullptr;
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(const FormatState* state) {
  const Variablen lokal = state->getVariables(SCOPE_LOCAL);
  // A missing scope and a missing variable both give an empty text, so formatting goes on without
  // a year instead of failing.
  return lokal ? lokal->getStringVariable(businesslogic::kExportVeranlagungszeitraum).value_or("") : "";
}

// Only leaves the request; the room itself is given in loeseAbstandEin when the next field begins.
void BasicIteratorAttendant::setzeAbstandVorErstemFeld(const Variablen& variablen) {
  variablen->setIntVariable(kAbstandSetzen, 1);
}

}  // namespace tamo::print2
