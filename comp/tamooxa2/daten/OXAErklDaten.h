#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

#include "comp/tamooxa2/daten/OXADaten.h"

namespace tamo::oxa2 {

/// A field was given a second private number.
class PrivateKennnummerFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The fields below "/Vorsatzdat/Vorsatzdaten".
enum class Vorsatzfeld {
  AbsName,
  AbsOrt,
  AbsPlz,
  AbsStr,
  Erstelldatum,
  Erstellzeit,
  ID,
  IDEhefrau,
  OrdNrArt,
  StNr,
  Unterfallart,
  Vorgang,
  Zeitraum,
};

/// The payload block of an annual declaration, with its Vorsatz. An advance return never is one.
class OXAErklDaten final : public OXADaten {
 public:
  static constexpr std::size_t kAnzahlTexte = 7;

  OXAErklDaten() : OXADaten("") {}

  using OXADaten::getXPath;
  /// The short form of OXAIdentifier::toString.
  std::string getXPath(const rules::IIdentifier& feld) const override { return OXAIdentifier(feld).toString(); }
  void dump(iface::IPluginLogger* logger) const override;

  std::string getVorsatzwert(Vorsatzfeld feld) const;
  void setVorsatzwert(Vorsatzfeld feld, const std::string& wert);

  /// Texts that are only carried; std::out_of_range from kAnzahlTexte on.
  const std::string& getText(std::size_t index) const { return texte_.at(index); }
  void setText(std::size_t index, const std::string& text) { texte_.at(index) = text; }

  /// Throws PrivateKennnummerFehler when the field has one already, which it keeps.
  void addPrivateKennnummer(const rules::IIdentifier& feld, const std::string& kennnummer);
  /// Empty when the field has none.
  std::string getPrivateKennnummer(const rules::IIdentifier& feld) const;

  /// A further text that is only carried. The first one for a field stays.
  void addFeldtext(const rules::IIdentifier& feld, const std::string& text) { feldtexte_.emplace(feld, text); }

 private:
  using TextJeFeld = std::map<OXAIdentifier, std::string, OXAIdentifierOrdnung>;

  std::array<std::string, kAnzahlTexte> texte_;
  TextJeFeld privateKennnummern_;
  TextJeFeld feldtexte_;
};

}  // namespace tamo::oxa2
