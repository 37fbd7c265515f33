/*
 * Turns the values of a print block into the data fields that the interpreter later looks up by
 * id. The iterator yields value and identifier, and the block itself is asked for the rest. Each
 * value is described twice, once as the typed FeldAngaben and once as a property list derived from
 * it, and both go into one DataItemDataField.
 */
#include "host/print/DataSet.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/DataItemDataField.h"

namespace tamo::print2 {
namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;

constexpr int kNoUntersachbereich = -2;

// The identifier must have at least one index, as the last one becomes the mzi.
FeldAngaben readAngaben(const IPrintDaten& daten, const IPrintIdentifier& id, std::string wert) {
  FeldAngaben angaben{.kennung = daten.getFeldname(id),
                      .wert = std::move(wert),
                      .feldformat = daten.getFeldtyp(id),
                      .format = daten.getFormat(id),
                      .nachkommastellen = daten.getNachkommastellen(id),
                      .kennzahl = daten.getKennzahl(id),
                      .sachbereich = daten.getSachbereich(id),
                      .mzi = id.getIndizes().back()};
  // These two repeat fields that were filled just above.
  angaben.datumsformat = angaben.format;
  angaben.vordefinierterTyp = angaben.feldformat;
  if (id.getUntersachbereich() != kNoUntersachbereich) angaben.untersachbereich = id.getUntersachbereich();
  return angaben;
}

AbstractDataItem::Properties readProperties(const IPrintDaten& daten, const IPrintIdentifier& id,
                                            const FeldAngaben& angaben) {
  using Name = DataItemSetTaMoData2;
  AbstractDataItem::Properties properties;
  // An empty text gets no property at all, so a reader finds it missing and not empty.
  const auto addText = [&properties](std::string_view name, const std::string& text) {
    if (!text.empty()) properties.emplace(name, text);
  };
  addText(Name::PROPERTY_FELDKENNUNG, angaben.kennung);
  addText(Name::PROPERTY_WERT, angaben.wert);
  addText(Name::PROPERTY_FELDFORMAT, angaben.feldformat);
  addText(Name::PROPERTY_FORMAT, angaben.format);
  addText(Name::PROPERTY_KENNZAHL, angaben.kennzahl);
  addText(Name::PROPERTY_SACHBEREICH, angaben.sachbereich);
  addText(Name::PROPERTY_SONDERDRUCK, daten.getSonderdruck(id));
  // Counts bytes, so a character stored in two bytes counts twice.
  properties.emplace(Name::PROPERTY_WERTLAENGE, static_cast<unsigned>(angaben.wert.size()));
  properties.emplace(Name::PROPERTY_ERSTE_SEITE_FELD, static_cast<int>(daten.istErsteSeiteFeld(id)));
  properties.emplace(Name::PROPERTY_LFDNR_VORDRUCK, id.getIndizes().front());
  properties.emplace(Name::PROPERTY_MZI, id.getIndizes().back());
  // A negative number means that there is none, while 0 is a real setting and is kept.
  if (angaben.nachkommastellen >= 0)
    properties.emplace(Name::PROPERTY_ANZAHLNACHKOMMASTELLEN, angaben.nachkommastellen);
  if (angaben.untersachbereich) properties.emplace(Name::PROPERTY_UNTERSACHBEREICH, *angaben.untersachbereich);
  int level = 0;
  for (const int index : id.getIndizes()) {
    // The numbering starts at 1. Indices 4, 7, 2 give the index properties 1, 2 and 3 these
    // values; 4 is also the LFDNR_VORDRUCK and 2 the MZI.
    properties.emplace(std::string(Name::PROPERTY_INDEX) + std::to_string(++level), index);
  }
  return properties;
}

}  // namespace

BaseIntrusivePtr<DataSetServiceTaMoDataImpl> readDataSet(IPrintDaten& daten) {
  BaseIntrusivePtr<DataSetServiceTaMoDataImpl> service(new DataSetServiceTaMoDataImpl(&daten));
  // The iterator is handed over to us and is deleted here.
  const std::unique_ptr<plugin2::iface::IPrintDatenIterator> values(daten.getIterator());
  for (; values->istGueltig(); values->weiterschalten()) {
    std::string wert = values->getWert();
    if (wert.empty()) continue;
    const IPrintIdentifier& id = values->getIdentifier();
    FeldAngaben angaben = readAngaben(daten, id, std::move(wert));
    // The item must be complete before the next statement moves angaben away, since its name and
    // properties are read from there.
    const BaseIntrusivePtr<AbstractDataItem> item(
        new AbstractDataItem(angaben.kennung, readProperties(daten, id, angaben)));
    service->addFeld(new DataItemDataField(std::move(angaben), item));
  }
  return service;
}

}  // namespace tamo::print2
