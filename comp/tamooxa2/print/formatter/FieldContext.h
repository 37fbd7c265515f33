#pragma once

#include <string>
#include <utility>

#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/IPrintDaten.h"

namespace tamo::print2::businesslogic::formatter {

/// A field and the printout around it, as a formatter gets them. Every pointer is borrowed.
class FieldContext {
 public:
  /// The field must not be null.
  explicit FieldContext(const DataField* dataField) : feld(dataField) {}
  virtual ~FieldContext() = default;

  void setVeranlagungszeitraum(std::string jahr) { veranlagungszeitraum_ = std::move(jahr); }
  std::string getVeranlagungszeitraum() const { return veranlagungszeitraum_; }

  const DataField* feld;
  const FormatState* formatState = nullptr;
  const plugin2::iface::IPrintDaten* printDaten = nullptr;

 private:
  std::string veranlagungszeitraum_;
};

}  // namespace tamo::print2::businesslogic::formatter
