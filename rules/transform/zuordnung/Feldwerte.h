#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/IdentifierImpl.h"

// Values by identifier, and the small operations on both that assignments and takeovers share.
namespace queltorules_30_0 {

using PIIdentifier = const IIdentifier*;

/// The form in which callers hand values in and get them back. The identifiers are not owned.
using WerteNachZeiger = std::map<PIIdentifier, std::string>;

using Feldwerte = std::map<IdentifierImpl, std::string>;

/// By path or unique name; null when the data kind has no such field.
const IMetaFeld* getMetaFeld(const std::string& feldname, const IMetaDatenartVZApp& meta);

/// The same, but a missing field is a std::runtime_error.
const IMetaFeld& verlangeMetaFeld(const std::string& feldname, const IMetaDatenartVZApp& meta);

/// The sum in the field's notation, with its decimal places and up to four where they are needed. Values that are
/// empty or "null" do not count. Throws a std::runtime_error when the sum is too large to compute.
std::string summiereZahlTexte(const IMetaFeld& feld, const std::vector<std::string>& werte);

/// At least 1.
int getGroessterIndex(const IIdentifier& id);

/// Appends copies with another index at the position; std::out_of_range when a field has no such position.
void kopiereMitIndex(const std::vector<IdentifierImpl>& felder, int index, int position,
                     std::vector<IdentifierImpl>& ziel);

/// An identifier that the target already has keeps its value; std::invalid_argument for a null identifier.
void kopiereWerteNachIdentifierImpl(const WerteNachZeiger& quelle, Feldwerte& ziel);

/// Compares by value.
bool enthaeltIdentifier(const std::vector<const IIdentifier*>& felder, const IIdentifier* feld);

/// Both enter the first value of each index, leaving out those that are empty or "null".
void gruppiereNachErstemIndex(const Feldwerte& werte, std::map<int, Feldwerte::value_type>& ziel);
void gruppiereNachGroesstemIndex(const Feldwerte& werte, std::map<int, Feldwerte::value_type>& ziel);

/// The key -1 stands for no group.
template <typename Zeiger>
void fuegeInGruppeEin(std::map<int, std::vector<Zeiger>>& gruppen, Zeiger wert, int schluessel) {
  if (schluessel != -1) gruppen[schluessel].push_back(wert);
}

}  // namespace queltorules_30_0
