#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/formats/FormatDefs.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/values/Muster.h"

namespace queltorules_30_0 {

/// Free text, a closed list of values, or text with a list of suggestions.
class FormatDefinitionString final : public IFormatDefinition {
 public:
  /// From a category's name to its value.
  using Kategorien = std::map<std::string, std::string>;
  /// By enumeration value; the type under the key "EnumerationCategoryValues".
  using KategorieWerte = std::map<std::string, Kategorien>;

  /// std::runtime_error for a malformed pattern.
  explicit FormatDefinitionString(const FormatStringDef& def);
  /// std::out_of_range when the row has too few category values.
  explicit FormatDefinitionString(const FormatEnumerationDef& def);
  explicit FormatDefinitionString(const FormatNichtAbgeschlosseneEnumerationDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  int getFormatTyp() const override { return FormatTyp::String; }
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  /// A closed list with a message of its own sorts in the list's order, everything else regardless of case.
  int vergleicheWerte(const std::string& a, const std::string& b) const override;

  bool istNoValueValidation() const { return noValueValidation_; }
  int getMinLaengeEffektiv() const { return minLaengeEffektiv_; }
  int getMaxLaengeEffektiv() const { return maxLaengeEffektiv_; }
  /// Empty for a value without categories.
  const Kategorien& getKategorieWerte(const std::string& wert) const;

 private:
  void setzeGemeinsameParameter(const char* feldtyp);
  bool zeigtOberflaechenwerte(const DarstellungsFormat& format) const;
  bool istZulaessig(const std::string& wert, const DarstellungsFormat& format) const;

  int minLaenge_ = kUnbegrenzt;
  int maxLaenge_ = kUnbegrenzt;
  int minLaengeEffektiv_ = kUnbegrenzt;
  int maxLaengeEffektiv_ = kUnbegrenzt;
  std::optional<Muster> muster_;
  std::string fehlertext_;
  bool zeilenumbruch_ = false;
  bool noValueValidation_ = false;
  bool abgeschlossen_ = false;
  std::vector<std::string> werte_;  // only of a closed list
  std::vector<std::string> oberflaechenwerte_;
  KategorieWerte kategorieWerte_;
  FormatParameter parameter_;
};

}  // namespace queltorules_30_0
