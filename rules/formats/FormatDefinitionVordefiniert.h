#pragma once

#include <string>
#include <string_view>

#include "rules/formats/FormatDefs.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/verify/VordefiniertPruefer.h"

namespace queltorules_30_0 {

/// A value of a predefined type, such as a tax number or an IBAN.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
 public:
  explicit FormatDefinitionVordefiniert(const FormatVordefiniertDef& def);

  /// std::runtime_error when the row names no predefined type.
  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  int getFormatTyp() const override { return FormatTyp::Vordefiniert; }
  /// A value that cannot be converted comes back unchanged; what SteuernummerVerifier throws passes through.
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  int vergleicheWerte(const std::string& a, const std::string& b) const override;

 private:
  int minLaenge_;
  int maxLaenge_;
  std::string typName_;
  VordefiniertPruefer pruefer_;
  FormatParameter parameter_;
};

}  // namespace queltorules_30_0
