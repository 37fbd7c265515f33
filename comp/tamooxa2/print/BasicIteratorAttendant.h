#pragma once

#include <string>

#include "host/api/print/DataSetServiceTaMoDataImpl.h"
#include "host/api/print/IteratorAttendant.h"

namespace tamo::print2 {

/// Sets the variables that a line of the printout shows: Kennzahl, Sachbereich, the formatted value and its place in
/// the form. It keeps no state; without the scope that it needs, a hook logs that and does nothing.
class BasicIteratorAttendant : public IteratorAttendant {
 public:
  void beginBlock(FormatState* state, const Element* gruppe) override;
  void beginField(FormatState* state, const Element* vorlage, DataField* feld) override;
  void beginPrintout(FormatState* state, const Element* gruppe, unsigned vordruckNr) override;
  void beginSubArea(FormatState* state, const Element* gruppe, int untersachbereich) override;
  void beginMultiBlock(FormatState* state, const Element* gruppe, int mzi) override;

  /// `wert` is for the field's row, `kennzahlWert` for the Kennzahl column. Only `kennzahlWert` may be null.
  virtual void formatiereFeldwert(FormatState* state, BaseIntrusivePtr<DataField> feld, std::string* wert,
                                  std::string* kennzahlWert);
  /// The name of the legal form whose key the field holds, or "Schlüssel unbekannt".
  virtual std::string mapRechtsform(BaseIntrusivePtr<DataField> feld);
  /// Likewise for a religion, whose names changed in 2012. Empty without the data-set service.
  virtual std::string mapReligion(FormatState* state, BaseIntrusivePtr<DataField> feld, int veranlagungszeitraum);

 protected:
  // These two log a failure.
  static bool getVariables(const FormatState* state, variable_scope_t scope,
                           BaseIntrusivePtr<FormatStateVariables>& variablen);
  static bool getDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceTaMoDataImpl>& service);

  static std::string getVeranlagungszeitraum(const FormatState* state);
  /// Asks for extra room above the next field in the scope.
  static void setzeAbstandVorErstemFeld(const BaseIntrusivePtr<FormatStateVariables>& variablen);
};

}  // namespace tamo::print2
