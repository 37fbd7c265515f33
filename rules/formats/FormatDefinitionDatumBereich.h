#pragma once

#include <string>
#include <string_view>

#include "rules/formats/FormatDefinitionDatum.h"

namespace queltorules_30_0 {

/// Two dates of one format, joined by a separator.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
 public:
  explicit FormatDefinitionDatumBereich(const FormatDatumBereichDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  int getFormatTyp() const override { return FormatTyp::DatumBereich; }
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  /// By the start dates alone.
  int vergleicheWerte(const std::string& a, const std::string& b) const override;
  std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

  /// The separator in the internal form.
  const std::string& getVorgabeTrenner() const { return vorgabeTrenner_; }
  const int& getJahreswechsel() const { return jahreswechsel_; }

 private:
  std::string vorgabeTrenner_;
  int jahreswechsel_;
};

}  // namespace queltorules_30_0
