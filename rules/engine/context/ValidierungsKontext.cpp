/*
 * Holds the values of one validation run and answers questions about them. Every value enters
 * through speichereWert, which also updates the index fields, bounds, form instances and filter
 * that later queries rely on. Identifiers may carry a Verweis, a key in place of an instance
 * number, and loeseAuf turns them into plain ones before faults and relevance are looked up.
 * Faulty fields are kept in an internal and an external form, which differ in field name and
 * sub-area number.
 */
#include "rules/engine/context/ValidierungsKontext.h"

#include <algorithm>
#include <vector>

#include "rules/engine/MetaAbfragen.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"

namespace queltorules_30_0 {
namespace {

bool istEnumeration(const IFormatDefinition* format) {
  // any_cast on a pointer gives null for another type instead of throwing, so a missing or
  // different entry simply means no enumeration.
  const auto* feldtyp = format ? boost::any_cast<std::string>(&format->getWert(IMetaFeld::KEY_Feldtyp)) : nullptr;
  return feldtyp && *feldtyp == "Enumeration";
}

const std::string* ersterEintrag(const boost::any& liste) {
  const auto* texte = boost::any_cast<std::vector<std::string>>(&liste);
  return texte && !texte->empty() ? &texte->front() : nullptr;
}

const std::string* findeKategorieWert(const WerteTabelle::Eintrag& eintrag, const std::string& kategorie) {
  const auto* format = dynamic_cast<const FormatDefinitionString*>(eintrag.feld->format);
  if (!format) return nullptr;
  const auto& kategorien = format->getKategorieWerte(eintrag.konvertierterWert);
  const auto fund = kategorien.find(kategorie);
  return fund == kategorien.end() ? nullptr : &fund->second;
}

}  // namespace

ValidierungsKontext::ValidierungsKontext(const IMetaDataValidierung* meta)
    : meta_(*nichtNull(meta, "meta")), usbZuordnung_(meta_), indexfeldVerzeichnis_(meta_) {}

IApplikationsBed* ValidierungsKontext::findeApplikationsbedingung(const std::string& name) const {
  const auto fund = bedingungen_.find(name);
  return fund == bedingungen_.end() ? nullptr : fund->second;
}

bool ValidierungsKontext::istRelevant(const IdentifierImpl& feld) const {
  const Verweis& verweis = feld.getVerweis();
  if (verweis.istLeer()) return istAnwendbar(&relevanteIdentifierJeFeld_, feld);
  // The resolved field has an empty Verweis, which ends the recursion. A key that comes from a
  // field must be relevant as well, since the instance depends on it.
  return istRelevant(loeseAuf(feld)) && (!verweis.istFeld() || istRelevant(*verweis.getIdentifier()));
}

// Has to run once the sub-area index fields are known: internerUsb would otherwise hand out new
// numbers and mark the index fields as faulty.
void ValidierungsKontext::uebernehmeFehlerhafte() {
  for (const auto& fehlerhaft : fehlerhafteFelderExtern_) {
    IdentifierImpl feld = mitEindeutigemNamen(meta_, fehlerhaft);
    // The sub-area must be translated before the insert, because elements of a set cannot be
    // changed afterwards.
    feld.setUntersachbereich(usbZuordnung_.internerUsb(feld));
    fehlerhafteFelder_.insert(std::move(feld));
  }
}

void ValidierungsKontext::merkeFehlerhaftIntern(const IdentifierImpl& feld) {
  fehlerhafteFelder_.insert(feld);
  fehlerhafteFelderExtern_.insert(externeForm(feld));
}

void ValidierungsKontext::speichereWert(const IIdentifier& feld, std::string wert, std::string konvertierterWert) {
  speichereWert(getFeldInfo(meta_, feld.getName()), feld.getUntersachbereich(), feld.getIndizes(), std::move(wert),
                std::move(konvertierterWert));
}

void ValidierungsKontext::speichereWert(const FeldInfo& feld, int untersachbereich, std::span<const int> indizes,
                                        std::string wert, std::string konvertierterWert) {
  // This must come before setze, which is handed the converted value by move.
  if (feld.istIndexFeld) indexfeldVerzeichnis_.merkeIndexfeldwert(feld.pfad, indizes, konvertierterWert);
  indexfeldVerzeichnis_.merkeVorkommen(feld.pfad, indizes);
  grenzen_.eintragen(untersachbereich, indizes);
  if (feld.maxUsb != KeinUntersachbereich) hatUsbWerte_ = true;
  if (!indizes.empty()) merkeFormularInstanz(feld.pfad, untersachbereich, indizes.front());
  // Nothing is lost while there is no filter yet, as getIndexFilter builds it from all stored
  // values.
  if (indexFilter_) indexFilter_->eintragen(untersachbereich, indizes);
  werte_.setze(feld, untersachbereich, indizes, std::move(wert), std::move(konvertierterWert));
}

void ValidierungsKontext::merkeFormularInstanz(std::string_view pfad, int untersachbereich, int instanz) {
  // "/A/B/F" gives "A": the second slash is at 2, so one character is taken from position 1. A
  // path without a leading slash is filed under an empty name.
  const std::string_view formular = pfad.starts_with('/') ? pfad.substr(1, pfad.find('/', 1) - 1) : "";
  formularInstanzen_[formular][untersachbereich].insert(instanz);
}

void ValidierungsKontext::ergaenzeEnumerationsIndexfelder() {
  // The occurrences are moved out first. speichereWert gathers new ones during the loop and would
  // otherwise change the map being walked.
  for (const auto& [ort, instanzen] : indexfeldVerzeichnis_.entnimmVorkommen()) {
    const auto& [pfad, praefix] = ort;
    const FeldInfo& info = getFeldInfo(meta_, pfad);
    // A value is supplied only if a single instance is in use. With several, the same first
    // enumeration value would have to stand for all of them.
    if (instanzen.size() != 1 || !istEnumeration(info.format)) continue;
    if (!indexfeldVerzeichnis_.hatKeineIndexfeldwerte({pfadOhneLetztenTeil(pfad), praefix})) continue;
    std::vector<int> indizes = praefix;
    indizes.push_back(*instanzen.begin());
    // The field's own index follows that of its container. Prefix {2} and instance 3 give {2, 3,
    // 1}, the layout in which merkeIndexfeldwert expects the instance next to last.
    indizes.push_back(1);
    ergaenzeIndexfeld(info, {info.uniqueName, std::move(indizes), KeinUntersachbereich});
  }
}

void ValidierungsKontext::ergaenzeIndexfeld(const FeldInfo& info, const IdentifierImpl& feld) {
  // If particular fields were asked for, the index field is recorded as faulty and no value is
  // made up.
  if (!angefragteFelder_.empty()) {
    merkeFehlerhaftIntern(feld);
  } else if (const std::string* wert = ersterEintrag(info.format->getWert(IMetaFeld::KEY_EnumerationWerte))) {
    // The data form takes the first Oberflaechenwert and falls back on the enumeration value.
    // Without any enumeration value, nothing is stored.
    const std::string* anzeige = ersterEintrag(info.format->getWert(IMetaFeld::KEY_EnumerationOberflaechenwerte));
    speichereWert(feld, anzeige ? *anzeige : *wert, *wert);
  }
}

const std::string& ValidierungsKontext::getWert(FeldSchluessel schluessel) const {
  const auto* eintrag = finde(schluessel);
  if (!eintrag) return leererWert_;
  // A Zusatztext selects a category of the value instead of the value itself. An unknown category
  // reads like a missing field, as a reference to the shared empty text.
  const std::string& kategorie = schluessel.feld.getZusatztext();
  if (kategorie.empty()) return eintrag->konvertierterWert;
  const std::string* wert = findeKategorieWert(*eintrag, kategorie);
  return wert ? *wert : leererWert_;
}

const std::string& ValidierungsKontext::getDatenWert(FeldSchluessel schluessel) const {
  const auto* eintrag = finde(schluessel);
  return eintrag ? eintrag->wert : leererWert_;
}

bool ValidierungsKontext::istFehlerhaft(const IdentifierImpl& feld) const {
  if (fehlerhafteFelder_.empty()) return false;
  const Verweis& verweis = feld.getVerweis();
  if (verweis.istLeer()) return fehlerhafteFelder_.contains(feld);
  // One fault is enough: either the resolved field or the field that supplies its key.
  return istFehlerhaft(loeseAuf(feld)) || (verweis.istFeld() && istFehlerhaft(*verweis.getIdentifier()));
}

bool ValidierungsKontext::hatFehlerhaftenWertIn(const std::string& name, const IndexBereich& bereich) const {
  if (fehlerhafteFelder_.empty()) return false;
  const IdentifierImpl letzter(name, bereich.getBis(), "", Verweis());
  // The sort order only narrows the candidates, so each is checked against the range as well. In
  // lexicographic order (1, 5) lies between (1, 1) and (2, 2), though its second index is out of
  // range.
  for (auto feld = fehlerhafteFelder_.lower_bound({name, bereich.getVon(), "", Verweis()});
       feld != fehlerhafteFelder_.end() && *feld <= letzter; ++feld) {
    if (bereich.enthaelt(usbUndIndizes(*feld))) return true;
  }
  return false;
}

const std::string& ValidierungsKontext::getSchluesselwert(const Verweis& verweis) const {
  return verweis.istFeld() ? getWert(*verweis.getIdentifier()) : verweis.getText();
}

IdentifierImpl ValidierungsKontext::loeseAuf(const IdentifierImpl& feld) const {
  if (feld.getVerweis().istLeer()) return feld;
  std::vector<int> indizes = feld.getIndizes();
  if (const auto offen = std::ranges::find(indizes, IndexAusSchluessel); offen != indizes.end()) {
    // The placeholder's position gives the container's level, and the indices before it say which
    // parent is meant. For {2, IndexAusSchluessel, 1} the search runs at position 1 below {2}. A
    // key without a match puts SchluesselNichtGefunden in as the index.
    const std::string container =
        getPfadPraefix(meta_.getPfadName(feld.getName()), static_cast<int>(offen - indizes.begin()));
    *offen = indexfeldVerzeichnis_.sucheInstanz({container, std::vector(indizes.begin(), offen)},
                                                getSchluesselwert(feld.getVerweis()));
  }
  return {feld.getName(), std::move(indizes), feld.getUntersachbereich(), feld.getZusatztext(), Verweis()};
}

IdentifierImpl ValidierungsKontext::externeForm(const IdentifierImpl& feld) const {
  const IdentifierImpl aufgeloest = loeseAuf(feld);
  // externerUsb may build its key from the first index, so it needs the resolved field and not one
  // with a placeholder there.
  return {meta_.getPfadName(feld.getName()), aufgeloest.getIndizes(), usbZuordnung_.externerUsb(aufgeloest)};
}

const ValidierungsKontext::FormularInstanzen* ValidierungsKontext::getFormularInstanzen(
    std::string_view formular) const {
  const auto fund = formularInstanzen_.find(formular);
  return fund == formularInstanzen_.end() ? nullptr : &fund->second;
}

int ValidierungsKontext::getAnzahlFormularInstanzen(std::string_view formular, int untersachbereich) const {
  const auto* instanzen = getFormularInstanzen(formular);
  if (!instanzen || !instanzen->contains(untersachbereich)) return 0;
  return static_cast<int>(instanzen->at(untersachbereich).size());
}

int ValidierungsKontext::getInstanzNachIndexfeldwert(std::string_view formular, const std::string& wert) const {
  // A form is the topmost container, hence the empty list of indices above it.
  return indexfeldVerzeichnis_.sucheInstanz({std::string("/").append(formular), {}}, wert);
}

int ValidierungsKontext::getAnzahlUntersachbereiche() const {
  if (!hatUsbWerte_) return 0;
  // With index fields the distinct Bezeichnungen are counted, so a sub-area lacking one does not
  // add to the number.
  return usbZuordnung_.istJeFormularinstanz() ? usbZuordnung_.getAnzahlBezeichnungen()
                                              : grenzen_.getHoechsterUntersachbereich();
}

IndexFilter& ValidierungsKontext::getIndexFilter() {
  // Built on first use from what is stored so far; from then on speichereWert keeps it up to date.
  if (!indexFilter_) {
    indexFilter_.emplace();
    for (const auto& eintrag : werte_.getEintraege()) {
      indexFilter_->eintragen(eintrag.untersachbereich, werte_.getIndizes(eintrag));
    }
  }
  return *indexFilter_;
}

}  // namespace queltorules_30_0
