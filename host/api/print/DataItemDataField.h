#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "host/api/print/DataField.h"

namespace tamo::print2 {

/// The names of the properties that the engine gives a value. One that does not apply is left out.
struct DataItemSetTaMoData2 {
  static constexpr std::string_view PROPERTY_FELDKENNUNG = "Feldkennung";
  static constexpr std::string_view PROPERTY_KENNZAHL = "Kennzahl";
  static constexpr std::string_view PROPERTY_KENNZAHL_IGNORIERT = "KennzahlIgnoriert";
  static constexpr std::string_view PROPERTY_LFDNR_VORDRUCK = "LfdNrVordruck";
  static constexpr std::string_view PROPERTY_MZI = "Mzi";
  static constexpr std::string_view PROPERTY_SACHBEREICH = "Sachbereich";
  static constexpr std::string_view PROPERTY_SONDERDRUCK = "Sonderdruck";
  static constexpr std::string_view PROPERTY_UNTERSACHBEREICH = "Untersachbereich";
  static constexpr std::string_view PROPERTY_WERT = "Wert";
  static constexpr std::string_view PROPERTY_WERTLAENGE = "Wertlaenge";
  static constexpr std::string_view PROPERTY_FORMAT = "Format";
  static constexpr std::string_view PROPERTY_ANZAHLNACHKOMMASTELLEN = "AnzahlNachkommastellen";
  /// A prefix: the level of the index follows it.
  static constexpr std::string_view PROPERTY_INDEX = "Index.";
  static constexpr std::string_view PROPERTY_FELDFORMAT = "Feldformat";
  static constexpr std::string_view PROPERTY_ERSTE_SEITE_FELD = "ErsteSeiteFeld";
};

/// A named set of typed properties.
class AbstractDataItem : public BaseObject {
 public:
  /// A bool cannot become a variable: give a flag as an int if a page description is to see it.
  using Property = std::variant<std::string, int, unsigned, bool>;
  using Properties = std::map<std::string, Property, std::less<>>;

  AbstractDataItem(std::string name, Properties properties)
      : name_(std::move(name)), properties_(std::move(properties)) {}

  const std::string& getName() const { return name_; }
  const Properties& getProperties() const { return properties_; }

  /// Owned by the item; null when it has no such property.
  const Property* getProperty(std::string_view name) const {
    const auto eintrag = properties_.find(name);
    return eintrag == properties_.end() ? nullptr : &eintrag->second;
  }

 private:
  std::string name_;
  Properties properties_;
};

/// A field that also offers its facts as properties, for attendants that pass on whatever there is.
class DataItemDataField : public DataField {
 public:
  DataItemDataField(FeldAngaben angaben, BaseIntrusivePtr<AbstractDataItem> item)
      : DataField(std::move(angaben)), item_(std::move(item)) {}

  /// May be null.
  const BaseIntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }

 private:
  BaseIntrusivePtr<AbstractDataItem> item_;
};

}  // namespace tamo::print2
