#pragma once

#include <string>
#include <vector>

#include "host/api/print/DataSetServiceTaMoDataImpl.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/SimplyTypedMap.h"

namespace tamo::print2 {

/// The class behind a "fixierungsklasse" element: once per PDF, before any layout, it works out the variables that do
/// not belong to a single field.
class FormatFixationExternalClass : public BaseObject {
 public:
  /// `namen` is the element's "exportvariablen" list, `konfiguration` its "variable" children. The engine makes global
  /// all that it then finds in `exportVariablen`, listed or not. No pointer is null. A PrintException aborts the PDF.
  virtual void evaluate(FormatState* state, std::vector<std::string> namen, SimplyTypedMap* konfiguration,
                        SimplyTypedMap* exportVariablen) = 0;
  /// Called when the running data has been laid out.
  virtual void finalize(FormatState* state) = 0;

  /// Sets the variable to `praefix` and the field's value, and says whether it did. A field without a value leaves the
  /// variable alone and is no error, `optional` or not: whether a filing is complete is decided before it is printed.
  virtual bool exportDataField(FormatState* state, const std::string& feldId, SimplyTypedMap* ziel,
                               const std::string& variable, bool /*optional*/, const std::string& praefix) {
    const auto service = findeDataSetService(state);
    const auto feld = service ? service->getFeld(feldId) : nullptr;
    if (feld) ziel->setStringVariable(variable, praefix + feld->getWert());
    return feld != nullptr;
  }

 protected:
  static bool getDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceTaMoDataImpl>& service) {
    service = findeDataSetService(state);
    return service != nullptr;
  }

  static bool getVariables(const FormatState* state, variable_scope_t scope,
                           BaseIntrusivePtr<FormatStateVariables>& variablen) {
    variablen = state ? state->getVariables(scope) : nullptr;
    return variablen != nullptr;
  }
};

}  // namespace tamo::print2
