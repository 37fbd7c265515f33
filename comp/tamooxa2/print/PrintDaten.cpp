/*
 * Answers the print engine's questions about one payload block from two sources. Values, XPaths
 * and iterators come from the block itself, once the engine's identifier has been cast back to the
 * type that the block understands. Descriptive facts such as type, format or Kennzahl come from
 * the rule set, looked up by field name through findeMetaFeld on every call. Questions that carry
 * a bare path instead of an identifier go through ersteInstanz, which supplies the indices.
 * Nothing is cached, and the one setting that changes later answers is ohneKennzahlen_.
 */
#include "comp/tamooxa2/print/PrintDaten.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/tamooxa2/daten/Metadaten.h"
#include "comp/tamooxa2/logging/Log.h"
#include "rules/engine/IQRValidator.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {
namespace {

using rules::IMetaFeld;
using rules::metaWert;
using rules::metaWertOder;

// A null validator is noticed here, at the first question about meta data, and not when the object
// is built.
rules::IMetaDatenartVZApp* metaVon(rules::IQRValidator* validator) {
  return rules::nichtNull(validator, "validator")->getMeta();
}

// The cast goes through a pointer so that a foreign type yields null and a message with the
// field's name, where a cast of the reference would throw a bare std::bad_cast.
const rules::IIdentifier& alsIdentifier(const iface::IPrintIdentifier& feld) {
  const auto* identifier = dynamic_cast<const rules::IIdentifier*>(&feld);
  if (!identifier) throw std::invalid_argument("Der Identifier " + feld.getName() + " stammt nicht aus den Druckdaten");
  return *identifier;
}

/// The form and the row, by which a field's Kennzahl and Sachbereich are looked up.
std::pair<unsigned long, unsigned long> vordruckUndZeile(const iface::IPrintIdentifier& feld) {
  // The first index is the form and the last one the row; those between are ignored, so {2, 1, 4}
  // gives form 2 and row 4. The check has to come first, because front() and back() are undefined
  // for an empty list.
  const std::vector<int>& indizes = feld.getIndizes();
  OXAIdentifier::pruefeIndizes(indizes);
  return {indizes.front(), indizes.back()};
}

}  // namespace

// Stores the arguments without looking at them. block() and metaVon check their pointer on use, so
// plain getters such as the index or the PDF name work without either.
PrintDaten::PrintDaten(OXADaten* block, unsigned index, unsigned anzahl, rules::IQRValidator* validator,
                       iface::IVorgangsdaten* vorgangsdaten, std::string pdfDateiname,
                       iface::IDefinitionsdatenService* definitionsdaten)
    : block_(block),
      index_(index),
      anzahl_(anzahl),
      validator_(validator),
      vorgangsdaten_(vorgangsdaten),
      definitionsdaten_(definitionsdaten),
      pdfDateiname_(std::move(pdfDateiname)) {}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& feld) const {
  return block().getWert(alsIdentifier(feld));
}

iface::IPrintDatenIterator* PrintDaten::getIterator() const { return block().getIterator(); }

std::string PrintDaten::getXPath(const iface::IPrintIdentifier& feld) const {
  return block().getXPath(alsIdentifier(feld));
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& feld) const {
  // With Kennzahlen switched off the lookup is skipped altogether, so an unknown name causes no
  // warning either. The indices are checked only once the field is known.
  const IMetaFeld* meta = ohneKennzahlen_ ? nullptr : findeMetaFeld(feld.getName());
  if (!meta) return {};
  const auto [vordruck, zeile] = vordruckUndZeile(feld);
  return meta->getKZ(vordruck, zeile);
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = ohneKennzahlen_ ? nullptr : findeMetaFeld(feld.getName());
  if (!meta) return {};
  const auto [vordruck, zeile] = vordruckUndZeile(feld);
  return meta->getSB(vordruck, zeile);
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = findeMetaFeld(feld.getName());
  return meta ? metaWert<std::string>(*meta, IMetaFeld::KEY_Feldtyp) : std::string();
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = findeMetaFeld(feld.getName());
  return meta ? metaWert<std::string>(*meta, IMetaFeld::KEY_Sonderdruck) : std::string();
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = findeMetaFeld(feld.getName());
  return meta ? metaWertOder(*meta, IMetaFeld::KEY_Format, std::string()) : std::string();
}

int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = findeMetaFeld(feld.getName());
  // Two different fallbacks: -1 is the default for a known field whose description gives no number
  // of decimals, 0 stands for a field that the rule set does not know.
  return meta ? metaWertOder(*meta, IMetaFeld::KEY_Nachkommastellen, -1) : 0;
}

bool PrintDaten::istErsteSeiteFeld(const iface::IPrintIdentifier& feld) const {
  const IMetaFeld* meta = findeMetaFeld(feld.getName());
  return meta && metaWert<bool>(*meta, IMetaFeld::KEY_ErsteSeiteFeld);
}

// Translates a stored value into its display text. An unknown field, lists of unequal length and a
// value that is not listed all give back `wert` unchanged; a missing list gives an empty text.
std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const {
  using Texte = std::vector<std::string>;
  const IMetaFeld* meta = findeMetaFeld(feldname);
  if (!meta) return wert;
  // Emptiness is tested on the raw meta value, before metaWert asks for a list of texts.
  if (meta->getWert(IMetaFeld::KEY_EnumerationWerte).empty() ||
      meta->getWert(IMetaFeld::KEY_EnumerationOberflaechenwerte).empty()) {
    logError("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", feldname);
    return {};
  }
  const auto& werte = metaWert<Texte>(*meta, IMetaFeld::KEY_EnumerationWerte);
  const auto& anzeige = metaWert<Texte>(*meta, IMetaFeld::KEY_EnumerationOberflaechenwerte);
  if (werte.size() != anzeige.size()) {
    logWarn("Oberflaechenwerte sind inkonsistent für Feld ", feldname);
    return wert;
  }
  // The two lists belong together by position: with values {"1", "2"} and texts {"ja", "nein"},
  // "2" is found at position 1 and gives "nein". The size comparison above keeps that position
  // valid in `anzeige`; of duplicate values the first wins.
  const auto treffer = std::ranges::find(werte, wert);
  return treffer == werte.end() ? wert : anzeige[treffer - werte.begin()];
}

bool PrintDaten::istFeldnameEindeutig() const {
  return metaWert<bool>(*metaVon(validator_), rules::IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
}

bool PrintDaten::getIteratorFuerPfad(const std::string& pfad,
                                     std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
  // The caller's iterator is replaced only on success and keeps its old value when this returns
  // false.
  auto gefunden = block().getIteratorAb(ersteInstanz(pfad));
  if (!gefunden) return false;
  iterator = std::move(gefunden);
  return true;
}

bool PrintDaten::existiertFeld(const std::string& pfad) const { return block().findWert(ersteInstanz(pfad)); }

bool PrintDaten::getPfadName(const std::string& name, std::string& pfad) const {
  // Without unique names, a name alone does not determine a path, so `pfad` stays untouched.
  if (!istFeldnameEindeutig()) return false;
  pfad = getMetaPfadName(name, metaVon(validator_));
  return true;
}

const OXADaten& PrintDaten::block() const { return *rules::nichtNull(block_, "block"); }

const IMetaFeld* PrintDaten::findeMetaFeld(const std::string& name) const {
  // The answer must hold exactly a `const IMetaFeld*`, since any_cast does not convert and throws
  // for any other type, even for a pointer to non-const. An unknown name is therefore a null
  // pointer inside the answer, not an empty answer.
  const boost::any antwort = metaVon(validator_)->getWertParams(rules::IMetaDatenartVZApp::KEY_MetaFeld, {name});
  const auto* meta = boost::any_cast<const IMetaFeld*>(antwort);
  if (!meta) logWarn("Meta-Informationen zum Feld ", name, " nicht gefunden");
  return meta;
}

OXAIdentifier PrintDaten::ersteInstanz(const std::string& pfad) const {
  // Every index is 1. Unique field names take two indices, form and row; otherwise there is one
  // for each slash, so "/A/B/C" gets {1, 1, 1}. The vector needs round brackets: in braces the
  // count would become an element.
  return {pfad, std::vector<int>(istFeldnameEindeutig() ? 2 : std::ranges::count(pfad, '/'), 1)};
}

}  // namespace tamo::oxa2
