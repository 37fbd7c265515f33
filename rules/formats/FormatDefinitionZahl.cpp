/*
 * Judges a number or an amount of money as text, stopping at the first fault, and also converts
 * and compares such values. A check splits the text at its sign and separator, then tests
 * characters, digit count, sign, decimals, zero, leading zeros and last the length and value
 * limits. A text that reaches RationalNumber in a check therefore holds at most 15 digits besides
 * its sign and separator. convert and vergleicheWerte run none of these tests.
 */
#include "rules/formats/FormatDefinitionZahl.h"

#include <algorithm>
#include <iterator>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/TextPruefung.h"
#include "rules/formats/Zahlentexte.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

// True for the empty text too, so a number without decimals, such as "0", can still count as zero.
bool sindNullen(std::string_view ziffern) { return ziffern.find_first_not_of('0') == std::string_view::npos; }

const char* getFeldtyp(const FormatZahlDef& def) {
  if (!def.geldBetrag) return "Zahl";
  return def.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

}  // namespace

/// A value taken apart at its sign and its separator.
struct FormatDefinitionZahl::Zahlentext {
  // With ',' as separator, "-12,50" gives minus, "12" and "50". Only one sign is cut off, so "--5"
  // leaves "-5", which istZahl refuses. The parts are views into the caller's text, which must
  // outlive this object.
  Zahlentext(std::string_view text, char trenner) : plus(text.starts_with('+')), minus(text.starts_with('-')) {
    if (plus || minus) text.remove_prefix(1);
    const std::size_t position = text.find(trenner);
    hatTrenner = position != std::string_view::npos;
    vorkomma = text.substr(0, position);
    if (hatTrenner) nachkomma = text.substr(position + 1);
  }

  // A separator needs digits on both sides, so "12," and ",5" are refused.
  bool istZahl() const { return sindZiffern(vorkomma) && (!hatTrenner || sindZiffern(nachkomma)); }
  bool istNull() const { return sindNullen(vorkomma) && sindNullen(nachkomma); }

  bool plus;
  bool minus;
  bool hatTrenner;
  std::string_view vorkomma;
  std::string_view nachkomma;
};

// With a maximum number of decimals set, a missing minimum of -1 becomes 0. The limit texts must
// stay declared before the numbers built from them.
FormatDefinitionZahl::FormatDefinitionZahl(const FormatZahlDef& def)
    : vorzeichen_(def.vorzeichen),
      nullErlaubt_(def.nullErlaubt),
      fuehrendeNullen_(def.fuehrendeNullen),
      geldBetrag_(def.geldBetrag),
      vorkommastellen_(def.vorkommastellen),
      nachkommastellen_(def.maxNachkommastellen > 0 ? std::max(def.nachkommastellen, 0) : def.nachkommastellen),
      maxNachkommastellen_(def.maxNachkommastellen),
      minLaenge_(def.minLaenge),
      maxLaenge_(def.maxLaenge),
      minimalwertText_(def.minimalwert),
      maximalwertText_(def.maximalwert),
      minimalwert_(minimalwertText_),
      maximalwert_(maximalwertText_) {
  const int stellen = std::max(nachkommastellen_, 0);
  const int maxStellen = maxNachkommastellen_ == kUnbegrenzt ? stellen : maxNachkommastellen_;
  // Zeros are kept only for a fixed number of decimals: 2 with no maximum gives "00", while a
  // range of 0 to 2 leaves the text empty. For a whole number it is empty as well.
  if (maxStellen == stellen) nullen_.assign(stellen, '0');

  parameter_.setze(IMetaFeld::KEY_Feldtyp, std::string(getFeldtyp(def)));
  parameter_.setze(IMetaFeld::KEY_MinLaenge, def.minLaengeEffektiv);
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, def.maxLaengeEffektiv);
  if (vorkommastellen_ != kUnbegrenzt) parameter_.setze(IMetaFeld::KEY_Vorkommastellen, vorkommastellen_);
  parameter_.setze(IMetaFeld::KEY_Nachkommastellen, stellen);
  parameter_.setze(IMetaFeld::KEY_MaxNachkommastellen, maxStellen);
  parameter_.setze(IMetaFeld::KEY_NullErlaubt, nullErlaubt_);
  parameter_.setze(IMetaFeld::KEY_FuehrendeNullen, fuehrendeNullen_);
  parameter_.setze(IMetaFeld::KEY_Vorzeichen, vorzeichen_);
}

int FormatDefinitionZahl::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
  const char trenner = kontext.getDarstellungsFormat()->istDezimalTrennerKeinPunkt() ? ',' : '.';
  const std::optional<Fehler> fehler = findeFehler(kontext.getWert(), trenner);
  return fehler ? melde(*fehler, kontext) : FormatGueltig;
}

auto FormatDefinitionZahl::findeFehler(std::string_view wert, char trenner) const -> std::optional<Fehler> {
  const Zahlentext zahl(wert, trenner);
  if (!zahl.istZahl()) return Fehler::UngueltigeZeichen;
  if (zahl.plus) return Fehler::MitPlus;
  // Leading zeros count too. This has to come before pruefeGrenzen, which builds a RationalNumber
  // from the text.
  if (zahl.vorkomma.size() + zahl.nachkomma.size() > kMaxZiffern) return Fehler::Stelligkeit;
  if (const auto fehler = pruefeVorzeichen(zahl)) return fehler;
  if (const auto fehler = pruefeStellen(zahl)) return fehler;
  if (!nullErlaubt_ && zahl.istNull()) return Fehler::IstNull;
  // A single "0" before the separator is no leading zero: "0,5" passes, "007" does not.
  if (!fuehrendeNullen_ && zahl.vorkomma.size() > 1 && zahl.vorkomma.front() == '0') return Fehler::FuehrendeNullen;
  return pruefeGrenzen(wert);
}

auto FormatDefinitionZahl::pruefeVorzeichen(const Zahlentext& zahl) const -> std::optional<Fehler> {
  if (!zahl.minus) return std::nullopt;
  // Where no minus is allowed, "-0" in an amount that also forbids zero is reported as a zero. In
  // all other cases the sign itself is the fault.
  if (!vorzeichen_) return zahl.istNull() && !nullErlaubt_ && geldBetrag_ ? Fehler::IstNull : Fehler::MitVorzeichen;
  // If zero is forbidden, "-0" passes here and findeFehler reports it later as IstNull.
  if (zahl.istNull() && nullErlaubt_) return Fehler::MinusNull;
  return std::nullopt;
}

auto FormatDefinitionZahl::pruefeStellen(const Zahlentext& zahl) const -> std::optional<Fehler> {
  if (istGanzzahlig() && zahl.hatTrenner) return Fehler::MitTrenner;
  if (nachkommastellen_ > 0 && !zahl.hatTrenner) return Fehler::OhneTrenner;

  const auto stellen = std::ssize(zahl.nachkomma);
  const int maxStellen = maxNachkommastellen_ == kUnbegrenzt ? nachkommastellen_ : maxNachkommastellen_;
  // With 0 to 2 decimals, "5" passes with none and "5,123" fails with 3. If neither number is
  // given, maxStellen is -1 and any count passes.
  if (maxStellen > 0 && (stellen < nachkommastellen_ || stellen > maxStellen)) return Fehler::Nachkommastellen;
  if (vorkommastellen_ >= 0 && std::ssize(zahl.vorkomma) > vorkommastellen_) return Fehler::Vorkommastellen;
  return std::nullopt;
}

auto FormatDefinitionZahl::pruefeGrenzen(std::string_view wert) const -> std::optional<Fehler> {
  // The whole text is measured, so "-1,50" has length 5. An unset minimum of -1 is never undercut.
  if (std::ssize(wert) < minLaenge_) return Fehler::ZuKurz;
  if (maxLaenge_ != kUnbegrenzt && std::ssize(wert) > maxLaenge_) return Fehler::ZuLang;
  if (!minimalwertText_.empty() && RationalNumber(wert) < minimalwert_) return Fehler::ZuKlein;
  if (!maximalwertText_.empty() && RationalNumber(wert) > maximalwert_) return Fehler::ZuGross;
  return std::nullopt;
}

std::string FormatDefinitionZahl::getNachkommaText(const IMetaDataValidierung& meta,
                                                   const DarstellungsInformation& information) const {
  if (nullen_.empty()) return "0";
  const DarstellungsFormat format(meta.getDezimaltrenner(), information, meta.getVZJahr());
  // The braces make a text of two characters; parentheses would take '0' as a repeat count.
  return std::string{'0', format.getDezimalTrenner()} + nullen_;
}

std::string FormatDefinitionZahl::convert(const std::string& wert, const DarstellungsFormat& format,
                                          bool zurOberflaeche, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (!format.hatDezimalTrenner()) return wert;
  const char intern = format.getVorgabeDezimalTrenner();
  const char angezeigt = format.getDezimalTrenner();
  return zurOberflaeche ? replaceChar(wert, intern, angezeigt) : replaceChar(wert, angezeigt, intern);
}

int FormatDefinitionZahl::vergleicheWerte(const std::string& a, const std::string& b) const {
  return vergleicheGeordnet(RationalNumber(a), RationalNumber(b));
}

}  // namespace queltorules_30_0
