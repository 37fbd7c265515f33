#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/values/IdentifierImpl.h"

// Short questions to a data kind. A field is named by its path or its unique name; unless said otherwise, any other
// name is a std::invalid_argument.
namespace queltorules_30_0 {

const FeldInfo& getFeldInfo(const IMetaDataValidierung& meta, std::string_view name);

/// The same indices and sub-area under the field's unique name.
IdentifierImpl mitEindeutigemNamen(const IMetaDataValidierung& meta, const IIdentifier& feld);

std::size_t getAnzahlIndexebenen(const IMetaDataValidierung& meta, std::string_view name);
/// Levels count from 0; std::out_of_range for one that the field does not have.
long getMaxInstanzen(const IMetaDataValidierung& meta, std::string_view name, std::size_t ebene);
/// KeinUntersachbereich for a field without sub-areas, and for an unknown name that is not a path.
int getUsbPositionFuerPfad(const IMetaDataValidierung& meta, std::string_view name);
/// False for an unknown name.
bool istZahlFeld(const IMetaDataValidierung& meta, std::string_view name);
bool istNutzdatenFeld(const IMetaDataValidierung& meta, std::string_view name);

bool hatUsbIndexFelder(const IMetaDataValidierung& meta);
/// The assessment period, or the application version of a data kind that is not bound to a period.
const std::string& getZeitraumText(const IMetaDataValidierung& meta);

}  // namespace queltorules_30_0
