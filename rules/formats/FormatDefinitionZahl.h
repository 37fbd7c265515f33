#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/formats/FormatDefs.h"
#include "rules/formats/FormatParameter.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/values/RationalNumber.h"

namespace queltorules_30_0 {

/// A plain number or an amount of money.
class FormatDefinitionZahl final : public IFormatDefinition {
 public:
  explicit FormatDefinitionZahl(const FormatZahlDef& def);

  int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
  const boost::any& getWert(std::string_view schluessel) const override { return parameter_.getWert(schluessel); }
  std::string getNachkommaText(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& information) const override;
  int getFormatTyp() const override { return FormatTyp::Zahl; }
  std::string convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                      const IDefdatenSteuernummer* defdaten) const override;
  int vergleicheWerte(const std::string& a, const std::string& b) const override;

 private:
  /// The most digits that any number may have. So few always fit a RationalNumber.
  static constexpr int kMaxZiffern = 15;

  enum class Fehler {
    MitPlus,
    UngueltigeZeichen,
    Stelligkeit,
    MinusNull,
    MitVorzeichen,
    MitTrenner,
    OhneTrenner,
    Nachkommastellen,
    Vorkommastellen,
    IstNull,
    FuehrendeNullen,
    ZuKurz,
    ZuLang,
    ZuKlein,
    ZuGross,
  };
  struct Zahlentext;

  std::optional<Fehler> findeFehler(std::string_view wert, char trenner) const;
  std::optional<Fehler> pruefeVorzeichen(const Zahlentext& zahl) const;
  std::optional<Fehler> pruefeStellen(const Zahlentext& zahl) const;
  std::optional<Fehler> pruefeGrenzen(std::string_view wert) const;

  int melde(Fehler fehler, const FormatPruefKontext& kontext) const;
  /// The id of the text that describes this format as a whole, if it is a plain number's.
  int getFormatFehlerId() const;

  bool istGanzzahlig() const { return nachkommastellen_ == 0 && maxNachkommastellen_ <= 0; }

  bool vorzeichen_;
  bool nullErlaubt_;
  bool fuehrendeNullen_;
  bool geldBetrag_;
  int vorkommastellen_;
  int nachkommastellen_;
  int maxNachkommastellen_;
  int minLaenge_;
  int maxLaenge_;
  std::string minimalwertText_;
  std::string maximalwertText_;
  RationalNumber minimalwert_;
  RationalNumber maximalwert_;
  std::string nullen_;  // one for each decimal if their number is fixed, else empty
  FormatParameter parameter_;
};

}  // namespace queltorules_30_0
