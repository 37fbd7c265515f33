/*
 * Declares the formats for a tick box and for a yes/no choice. Both work alike: the constructor
 * copies the texts from the definition and fills the parameters, and the const methods afterwards
 * only read them. Values to be compared must be in the field's own form, not in the displayed one.
 */
#pragma once

#include <string>
#include <string_view>

#include "rules/formats/FormatDefs.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"

namespace queltorules_30_0 {

/// A box that is either ticked or left out.
class FormatDefinitionJa final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJa(const FormatJaDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  int getFormatTyp() const override { return FormatTyp::Ja; }
  /// Any value but the empty one counts as a tick.
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  // There is only one answer to give, so no value sorts before another.
  int vergleicheWerte(const std::string& /*a*/, const std::string& /*b*/) const override { return 0; }

 private:
  std::string wertWahr_;
  FormatParameter parameter_;
};

/// A choice between yes and no.
class FormatDefinitionJaNein final : public IFormatDefinition {
 public:
  explicit FormatDefinitionJaNein(const FormatJaNeinDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  int getFormatTyp() const override { return FormatTyp::JaNein; }
  // A text that matches neither answer is returned unchanged.
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  /// Yes sorts before everything else.
  int vergleicheWerte(const std::string& a, const std::string& b) const override {
    // Yes against no gives 0 - 1 = -1, and two yes values give 1 - 1 = 0. No and an empty value
    // also give 0, as neither is a yes.
    return (b == wertWahr_) - (a == wertWahr_);
  }

 private:
  std::string wertWahr_;
  std::string wertFalsch_;
  // getWert passes on references obtained from here, so the entries stay as the constructor set
  // them.
  FormatParameter parameter_;
};

}  // namespace queltorules_30_0
