/*
 * Copies the properties of each printed field into the local variables of the format state.
 * beginIteration has to run first: it chooses the mode and, for Mapping, fills the table.
 * beginField then goes through the properties of a field, asks mapPropertyName for the variable's
 * name and lets setzeVariable store the value by its type. Since initMapping and mapPropertyName
 * are virtual, a derived class can change the names without touching that loop.
 */
#include "comp/tamooxa2/print/PropertyPublisherAttendant.h"

#include <string_view>
#include <utility>
#include <variant>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "host/api/print/DataItemDataField.h"
#include "util/Strings.h"

namespace tamo::print2 {
namespace {

using Namen = DataItemSetTaMoData2;

// The name for PROPERTY_INDEX ends in a dot because mapPropertyName appends the rest of the
// property's name. The last two entries have a name so that the lookup succeeds; whether such a
// value is stored is decided by its type in setzeVariable.
constexpr std::pair<std::string_view, std::string_view> kVariablen[] = {
    {Namen::PROPERTY_FELDKENNUNG, "feld.kennung"},
    {Namen::PROPERTY_KENNZAHL, "feld.kennzahl"},
    {Namen::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
    {Namen::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
    {Namen::PROPERTY_MZI, "feld.mzi"},
    {Namen::PROPERTY_SACHBEREICH, "feld.sachbereich"},
    {Namen::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
    {Namen::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
    {Namen::PROPERTY_WERT, "feld.wert"},
    {Namen::PROPERTY_WERTLAENGE, "feld.wert.laenge"},
    {Namen::PROPERTY_FORMAT, "feld.format"},
    {Namen::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
    {Namen::PROPERTY_INDEX, "feld.index."},
    {Namen::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
    {Namen::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

/// False for a type that no variable can hold.
bool setzeVariable(FormatStateVariables& ziel, const std::string& name, const AbstractDataItem::Property& wert) {
  // int and unsigned are separate alternatives with separate setters, so a value keeps its
  // signedness.
  if (const auto* text = std::get_if<std::string>(&wert)) {
    ziel.setStringVariable(name, *text);
  } else if (const auto* zahl = std::get_if<int>(&wert)) {
    ziel.setIntVariable(name, *zahl);
  } else if (const auto* anzahl = std::get_if<unsigned>(&wert)) {
    ziel.setUnsignedVariable(name, *anzahl);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState* /*state*/, const Element* /*gruppe*/) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::PropertyPublisherAttendant::beginIteration");
  const std::string modus = getKonfiguration()->getStringVariable("exportModus").value_or("");
  // Case does not matter, so "mapping" works as well. A missing setting or any other text means
  // Durchreichen, without a message.
  exportModus_ = util::toUpper(modus) == "MAPPING" ? Mapping : Durchreichen;
  if (exportModus_ == Mapping) initMapping();
}

void PropertyPublisherAttendant::beginField(FormatState* state, const Element* /*vorlage*/, DataField* feld) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::PropertyPublisherAttendant::beginField");
  // The cast gives null for a null field too, so one test covers a missing field, a field of
  // another kind and one without a data item.
  const auto* mitItem = dynamic_cast<const DataItemDataField*>(feld);
  if (!mitItem || !mitItem->getDataItem()) {
    oxa2::logError(businesslogic::kMeldungKeinDataItem);
    return;
  }
  const auto lokal = state->getVariables(SCOPE_LOCAL);
  if (!lokal) return;

  // A property that cannot be named or stored is logged and skipped; the others are still
  // published.
  for (const auto& [name, wert] : mitItem->getDataItem()->getProperties()) {
    std::string variable;
    if (!mapPropertyName(name, variable)) {
      oxa2::logError("Fehlende Information, worunter die Property [", name,
                     "] veroeffentlicht werden soll - wird ignoriert");
    } else if (!setzeVariable(*lokal, variable, wert)) {
      oxa2::logWarn("Property nicht exportiert: ", name);
    }
  }
}

void PropertyPublisherAttendant::initMapping() {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::PropertyPublisherAttendant::initMapping");
  // emplace keeps an entry that already exists, so without clearing, a later iteration would
  // retain old names.
  mapping_.clear();
  for (const auto& [property, variable] : kVariablen) mapping_.emplace(property, variable);
}

bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& variable) {
  if (exportModus_ == Durchreichen) {
    variable = property;
    return true;
  }
  // The mode is a plain int that derived classes can set, so values outside the enum are possible
  // and are refused here.
  if (exportModus_ != Mapping) {
    oxa2::logError("Unbekannter Exportmodus: ", exportModus_);
    return false;
  }
  // Index properties share one table entry, found by their common beginning. PROPERTY_INDEX
  // followed by "2" is looked up without the "2", which is then appended to give "feld.index.2".
  // For other properties the stem is the whole name and nothing is appended.
  const std::string_view stamm = property.starts_with(Namen::PROPERTY_INDEX) ? Namen::PROPERTY_INDEX : property;
  const auto eintrag = mapping_.find(stamm);
  // An entry with an empty variable name counts as not to be published, just like a missing one;
  // beginField reports both as an error.
  if (eintrag == mapping_.end() || eintrag->second.empty()) return false;
  variable = eintrag->second + property.substr(stamm.size());
  return true;
}

}  // namespace tamo::print2
