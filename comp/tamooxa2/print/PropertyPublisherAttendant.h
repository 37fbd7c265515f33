#pragma once

#include <string>

#include "host/api/print/IteratorAttendant.h"

namespace tamo::print2 {

/// Makes every property of a field a local variable, so that a page description can print any of them.
class PropertyPublisherAttendant : public IteratorAttendant {
 public:
  /// Reads the mode from the setting "exportModus".
  void beginIteration(FormatState* state, const Element* gruppe) override;
  void beginField(FormatState* state, const Element* vorlage, DataField* feld) override;

  virtual void initMapping();
  /// False, and `variable` is untouched, for a property that is not to be published.
  virtual bool mapPropertyName(const std::string& property, std::string& variable);

 protected:
  enum ExportModus : int {
    Durchreichen = 1,  // under the property's own name
    Mapping = 2,       // as "feld.*"
  };

  int exportModus_ = Durchreichen;
  /// From property to variable.
  EntryMap mapping_;
};

}  // namespace tamo::print2
