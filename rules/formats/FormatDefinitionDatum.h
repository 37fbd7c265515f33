#pragma once

#include <string>
#include <string_view>

#include "rules/formats/FormatDefs.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"

namespace queltorules_30_0 {

/// A single date, which may be partly known. Converting and comparing expect checked values: one that has the shape of
/// the format but is no date is a std::out_of_range.
class FormatDefinitionDatum : public IFormatDefinition {
 public:
  explicit FormatDefinitionDatum(const FormatDatumDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  int getFormatTyp() const override { return FormatTyp::Datum; }
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  int vergleicheWerte(const std::string& a, const std::string& b) const override;

  /// The internal format of one date, such as "yyyyMMdd".
  virtual const std::string& getFormat() const { return format_; }
  /// What stands for the required format in this class's messages.
  virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }

  /// A date format as messages name it: "d.M.yyyy" becomes "TT.MM.JJJJ".
  static std::string erzeugeAnzeigeFormat(std::string_view muster);

 protected:
  /// wertFormat is the format of a whole value, which may hold more than one date.
  FormatDefinitionDatum(const FormatDatumDef& def, const char* feldtyp, const std::string& wertFormat);

  bool istZuFrueh(int jahr) const;
  int meldeDatumFehler(const FormatPruefKontext& kontext, const std::string& anzeigeFormat, int fehlerId,
                       std::string_view errorKey) const;

 private:
  std::string format_;
  bool pruefeMindestjahr_;
  int teilBekanntArt_;
  FormatParameter parameter_;
};

}  // namespace queltorules_30_0
