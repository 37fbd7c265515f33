/*
 * Defines the metadata tables of both data kinds as constants and converts between strings and the
 * engine's objects, so that a test can state input and expectation as plain text. A string passes
 * through id and daten into a store, and texte and text turn stores, identifiers and assignments
 * back into the same notation. The tables are handed over as bare pointers, so an empty entry or a
 * null pointer has to end each one. An answer with assignments goes through verbrauche, which also
 * frees them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/formats/FormatDefs.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/daten/Datenuebernahme.h"
#include "rules/transform/zuordnung/MetaZuordnung.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/Text.h"

// Two invented data kinds, a pay slip and the declaration that it feeds, and a short notation for their values:
// "/Z/Posten/Betrag:1.2.1=5,00", with ":3" after the indices for sub-area 3.
namespace queltorules_30_0::lohn {

// Four digits before the comma and a sign are allowed: 6000,00 fits, while a sum of 12000,00 is
// refused.
inline constexpr FormatZahlDef kBetrag{
    .vorzeichen = true, .nullErlaubt = true, .vorkommastellen = 4, .nachkommastellen = 2, .maxNachkommastellen = 2};
// Three digits and no decimals, so 5000 is already too large. Tests use this narrow format to
// provoke failures.
inline constexpr FormatZahlDef kEuro{
    .nullErlaubt = true, .vorkommastellen = 3, .nachkommastellen = 0, .maxNachkommastellen = 0};
inline constexpr FormatStringDef kName{.maxLaenge = 8, .maxLaengeEffektiv = 8};

// Keeps the address of the format, not a copy, so the format must live as long as the table. The
// kind stored beside it says which type the pointer refers to.
template <typename Format>
constexpr MetaFeldDef feld(int nummer, const char* pfad, const Format& format, int zeilen = 1) {
  return {.nummer = nummer,
          .uniqueName = pfad,
          .pfad = pfad,
          .maxZeile = zeilen,
          .formatArt = Format::kFormatArt,
          .formatDaten = &format};
}

inline constexpr MetaFeldDef kQuellfelder[] = {feld(1, "/Q/Job/Lohn", kBetrag),
                                               feld(2, "/Q/Job/Firma", kName),
                                               feld(3, "/Q/Job/Ort", kName),
                                               feld(4, "/Q/Name", kName),
                                               {}};
inline constexpr const MetaFeldDef* kQuelltabellen[] = {kQuellfelder, nullptr};

inline constexpr MetaFeldDef kZielfelder[] = {feld(1, "/Z/Posten/Betrag", kBetrag),
                                              feld(2, "/Z/Posten/Name", kName, 2),
                                              feld(3, "/Z/Posten/Teil/Euro", kEuro),
                                              feld(4, "/Z/Summe", kBetrag),
                                              feld(5, "/Z/Euro", kEuro),
                                              feld(6, "/Filiale/Kasse/Euro", kEuro),
                                              feld(7, "/Anhang/Name", kName),
                                              {}};
inline constexpr const MetaFeldDef* kZieltabellen[] = {kZielfelder, nullptr};
// The identifiers in the tests carry one index per container of the path and then the line, as in
// /Z/Posten/Teil/Euro:1.7.5.1. /Anhang, entered with 0, adds none, which leaves /Anhang/Name:1
// with a single index.
inline constexpr MetaContainerDef kContainer[] = {
    {"/Z"}, {"/Z/Posten", 9}, {"/Z/Posten/Teil", 9}, {"/Filiale", 1, "", 2}, {"/Filiale/Kasse", 9}, {"/Anhang", 0}, {}};

// Without an argument the data kind has no sort information. A table passed in is only pointed to
// and must outlive the result.
inline MetaDatenartVZApp erklaerung(const SortInfoDef* sortInfo = nullptr) {
  return {{.dezimaltrenner = ',', .sortInfo = sortInfo, .datenart = "Erklaerung", .vz = 2017, .maxAnzahlUSB = 2},
          kZieltabellen,
          nullptr,
          kContainer};
}

// "/Filiale/Kasse/Euro:1.3.1:2" becomes the name, the indices 1, 3, 1 and sub-area 2. Negative
// indices such as "1.-1.1" are accepted as well. A text without indices throws at the call of at.
inline IdentifierImpl id(const std::string& text) {
  const auto teile = split(text, ':');
  std::vector<int> indizes;
  for (const std::string& index : split(teile.at(1), '.')) indizes.push_back(std::stoi(index));
  return {teile[0], indizes, teile.size() > 2 ? std::stoi(teile[2]) : KeinUntersachbereich};
}

// Reverses id. The sub-area is left out when there is none, so that the text equals the one a test
// wrote.
inline std::string text(const IIdentifier& feld) {
  std::vector<std::string> indizes;
  for (const int index : feld.getIndizes()) indizes.push_back(std::to_string(index));
  const int usb = feld.getUntersachbereich();
  return feld.getName() + ':' + join(indizes, '.') + (usb == KeinUntersachbereich ? "" : ':' + std::to_string(usb));
}

using Texte = std::vector<std::string>;

// Cuts each entry at '=', so a value can't contain that character itself.
inline std::unique_ptr<IDaten> daten(const Texte& werte) {
  auto speicher = std::make_unique<DatenImpl>();
  for (const std::string& wert : werte) speicher->setWert(id(split(wert, '=')[0]), split(wert, '=').at(1));
  return speicher;
}

// Lists the values in the order of the store's iterator; a caller that doesn't care about this
// order must compare without it.
inline Texte texte(const IDaten& speicher) {
  Texte werte;
  for (const std::unique_ptr<IDatenIterator> it(speicher.getIterator()); it->istGueltig(); it->weiterschalten()) {
    werte.push_back(text(it->getIdentifier()) + '=' + it->getWert());
  }
  return werte;
}

/// "group sources > targets", with "?" after the group when the user decides.
inline std::string text(const IMetaZuordnung& zuordnung) {
  std::string zeile = std::to_string(metaWert<long>(zuordnung, "GruppenIDFuerNaechsteFreie"));
  if (metaWert<bool>(zuordnung, "BenutzerEntscheidet")) zeile += '?';
  for (const IIdentifier* quelle : getQuelleinheit(zuordnung)) zeile += ' ' + text(*quelle);
  zeile += " >";
  // Targets that share a value are printed together before it. An empty value still leaves its
  // '=', as in "/Z/Summe:1.1=".
  for (const auto& [ziele, wert] : getZieleinheit(zuordnung)) {
    for (const IIdentifier* ziel : ziele) zeile += ' ' + text(*ziel);
    zeile += '=' + wert;
  }
  return zeile;
}

/// Deletes the assignments of an answer, as their owner must, and gives their texts.
inline std::vector<Texte> verbrauche(const boost::any& antwort) {
  // The cast needs exactly this type in the answer. Afterwards the answer still holds the deleted
  // pointers, so it can be consumed only once.
  std::vector<Texte> listen;
  for (const auto& liste : boost::any_cast<const ZuordnungsListen&>(antwort)) {
    Texte& zeilen = listen.emplace_back();
    for (const IMetaZuordnung* zuordnung : liste) {
      // The text must be built before the deletion, because it reads the assignment.
      zeilen.push_back(text(*zuordnung));
      delete zuordnung;
    }
  }
  return listen;
}

}  // namespace queltorules_30_0::lohn
