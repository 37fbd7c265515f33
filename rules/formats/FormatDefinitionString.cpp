/*
 * Checks, converts and orders text fields of three kinds, with one constructor for each: free text
 * with an optional pattern, a closed list, and an open list of suggestions. The members set by the
 * constructor decide how the shared methods behave. Validation tests the pattern or list first,
 * then line breaks, then the length. Conversion pairs the internal and the displayed values of a
 * closed list by their position.
 */
#include "rules/formats/FormatDefinitionString.h"

#include <algorithm>
#include <iterator>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/TextPruefung.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"
#include "rules/meta/IMetaFeld.h"

namespace queltorules_30_0 {
namespace {

/// Beyond this length, backtracking could take long over a value that is too long for its field anyway.
constexpr int kMaxLaengeFuerMuster = 100;

std::vector<std::string> leseListe(const char* const* texte) {
  std::vector<std::string> liste;
  // The array must end with a null pointer, which stops the loop; a null array gives an empty
  // list.
  for (; texte && *texte; ++texte) liste.emplace_back(*texte);
  return liste;
}

/// The list's size for a text that is not in it.
std::size_t findePosition(const std::vector<std::string>& liste, const std::string& text) {
  return std::ranges::find(liste, text) - liste.begin();
}

bool hatZeilenumbruch(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '\n' || c == '\r'; });
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatStringDef& def)
    : minLaenge_(def.minLaenge),
      maxLaenge_(def.maxLaenge),
      minLaengeEffektiv_(def.minLaengeEffektiv),
      maxLaengeEffektiv_(def.maxLaengeEffektiv),
      fehlertext_(def.fehlertext),
      zeilenumbruch_(def.zeilenumbruch),
      noValueValidation_(def.noValueValidation) {
  setzeGemeinsameParameter("String");
  parameter_.setze(IMetaFeld::KEY_Zeilenumbruch, zeilenumbruch_);
  if (!fehlertext_.empty()) parameter_.setze(IMetaFeld::KEY_Fehlertext, fehlertext_);
  // An empty pattern leaves muster_ unset, so the text is not matched at all.
  if (const std::string muster = def.muster; !muster.empty()) {
    muster_.emplace(muster);
    parameter_.setze(IMetaFeld::KEY_Muster, muster);
  }
}

FormatDefinitionString::FormatDefinitionString(const FormatEnumerationDef& def)
    : fehlertext_(def.fehlertext),
      abgeschlossen_(true),
      werte_(leseListe(def.werte)),
      oberflaechenwerte_(leseListe(def.oberflaechenwerte)) {
  const std::vector<std::string> kategorien = leseListe(def.kategorien);
  // Category values are read only if there are categories to assign them to.
  const std::vector<std::string> kategorieWerte = leseListe(def.kategorien ? def.kategorieWerte : nullptr);
  std::size_t position = 0;
  for (const std::string& wert : werte_) {
    // The category values form one flat list, ordered by value and then by category. With two
    // values and two categories, positions 0 and 1 belong to the first value, 2 and 3 to the
    // second. at() throws if the list is too short.
    for (const std::string& kategorie : kategorien) kategorieWerte_[wert][kategorie] = kategorieWerte.at(position++);
  }

  setzeGemeinsameParameter("Enumeration");
  parameter_.setze(IMetaFeld::KEY_Fehlertext, fehlertext_);
  parameter_.setze(IMetaFeld::KEY_EnumerationWerte, werte_);
  parameter_.setze(IMetaFeld::KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
  parameter_.setze(IMetaFeld::KEY_EnumerationCategoryValues, kategorieWerte_);
}

FormatDefinitionString::FormatDefinitionString(const FormatNichtAbgeschlosseneEnumerationDef& def)
    : maxLaenge_(def.maxLaenge), maxLaengeEffektiv_(def.maxLaenge) {
  setzeGemeinsameParameter("NichtAbgeschlosseneEnumeration");
  // The suggestions go only into the parameters; werte_ stays empty, so they affect neither
  // validation nor sorting.
  parameter_.setze(IMetaFeld::KEY_EnumerationWerte, leseListe(def.werte));
}

void FormatDefinitionString::setzeGemeinsameParameter(const char* feldtyp) {
  parameter_.setze(IMetaFeld::KEY_Feldtyp, std::string(feldtyp));
  // An unlimited minimum is published as 1, while validation goes on using the member itself.
  parameter_.setze(IMetaFeld::KEY_MinLaenge, minLaenge_ == kUnbegrenzt ? 1 : minLaenge_);
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, maxLaenge_);
  parameter_.setze(IMetaFeld::KEY_NoValueValidation, noValueValidation_);
}

int FormatDefinitionString::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
  const std::string& wert = kontext.getWert();
  // Skips the pattern for overlong values and reports their length instead. With a maximum of 20 a
  // value of 60 is still matched, but one of 101 is not; with a maximum of 250 the limit is 250.
  if (muster_ && maxLaenge_ >= 1 && std::ssize(wert) > std::max(maxLaenge_, kMaxLaengeFuerMuster)) {
    return pruefeTextLaenge(kontext, kUnbegrenzt, maxLaenge_);
  }
  // Runs before the other checks, so a value with several errors is reported with the field's own
  // message.
  if (!istZulaessig(wert, *kontext.getDarstellungsFormat())) {
    return meldeFormatfehler(FormaleFehlerSchluessel::kStringFalschesMuster,
                             ersetzeFeldPlatzhalter(fehlertext_, kontext), kontext);
  }
  if (!zeilenumbruch_ && hatZeilenumbruch(wert)) {
    return meldeFormalenFehler(FormaleFehlerSchluessel::kStringMitNewline,
                               IFormaleFehlerConstants::TextMitZeilenumbruch, kontext);
  }
  return pruefeTextLaenge(kontext, minLaenge_, maxLaenge_);
}

bool FormatDefinitionString::istZulaessig(const std::string& wert, const DarstellungsFormat& format) const {
  if (muster_) return muster_->passt(wert);
  // An open list only suggests values, and an empty closed list has nothing to compare with.
  if (!abgeschlossen_ || werte_.empty()) return true;
  // The value arrives in the form the caller uses, so it is looked up in the list of that form.
  const std::vector<std::string>& liste = zeigtOberflaechenwerte(format) ? oberflaechenwerte_ : werte_;
  return findePosition(liste, wert) < liste.size();
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const DarstellungsFormat& format) const {
  // Without both lists there is nothing to translate, and the internal values count as the
  // displayed ones.
  return format.istKonvertiereEnumerationen() && !werte_.empty() && !oberflaechenwerte_.empty();
}

std::string FormatDefinitionString::convert(const std::string& wert, const DarstellungsFormat& format,
                                            bool zurOberflaeche, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (!zeigtOberflaechenwerte(format)) return wert;
  const std::vector<std::string>& von = zurOberflaeche ? werte_ : oberflaechenwerte_;
  const std::vector<std::string>& nach = zurOberflaeche ? oberflaechenwerte_ : werte_;
  const std::size_t position = findePosition(von, wert);
  // A text that was not found has the position von.size(), and the lists may differ in length. The
  // smaller size rules out both cases, and the value is returned unchanged.
  return position < std::min(von.size(), nach.size()) ? nach[position] : wert;
}

int FormatDefinitionString::vergleicheWerte(const std::string& a, const std::string& b) const {
  if (werte_.empty() || fehlertext_.empty()) return vergleicheOhneSchreibweise(a, b);
  // Texts outside the list get its size as their position, so they sort after all listed ones and
  // equal to each other: in a list of three, the last has 2 and an unknown text 3.
  return vergleicheGeordnet(findePosition(werte_, a), findePosition(werte_, b));
}

const FormatDefinitionString::Kategorien& FormatDefinitionString::getKategorieWerte(const std::string& wert) const {
  // Static, because the method returns a reference and needs an empty map that outlives the call.
  static const Kategorien keine;
  const auto eintrag = kategorieWerte_.find(wert);
  return eintrag == kategorieWerte_.end() ? keine : eintrag->second;
}

}  // namespace queltorules_30_0
