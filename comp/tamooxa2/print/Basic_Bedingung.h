#pragma once

#include "host/api/print/DataSetServiceTaMoDataImpl.h"
#include "host/api/print/FormatConditionalAssignmentPredicate.h"

namespace tamo::print2 {

/// The base of the plugin's print conditions, with the questions that they share. What is missing gives false.
class Basic_Bedingung : public FormatConditionalAssignmentPredicate {
 public:
  // These two log a failure.
  static bool getDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceTaMoDataImpl>& service);
  static bool getVariables(const FormatState* state, variable_scope_t scope,
                           BaseIntrusivePtr<FormatStateVariables>& variablen);

  static bool hatKennzahl(const BaseIntrusivePtr<DataField>& feld);
  /// Whether the field stands in the first row.
  static bool hatMZI_1(const BaseIntrusivePtr<DataField>& feld);
  /// Never in a document of the types that print no sub-areas.
  static bool hatUntersachbereich(const BaseIntrusivePtr<DataField>& feld, const FormatState* state);
  /// Whether the current field has a Sachbereich, and another one than the last field that had one.
  static bool istSachbereichswechsel(const FormatState* state);
};

}  // namespace tamo::print2
