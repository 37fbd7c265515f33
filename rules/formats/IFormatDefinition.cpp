/*
 * Creates the definition object for a format row from its kind number. Each case pairs a kind with
 * the definition class and with the row type to which the untyped pointer is cast.
 */
#include "rules/formats/IFormatDefinition.h"

#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

// The cast is unchecked, so formatDaten must really point to a Def; with a kind that does not
// match the row, memory would be read as the wrong type.
template <typename Definition, typename Def>
IFormatDefinition* erzeuge(const void* formatDaten) {
  return new Definition(*static_cast<const Def*>(nichtNull(formatDaten, "formatDaten")));
}

}  // namespace

IFormatDefinition* erzeugeFormatDefinition(int formatArt, const void* formatDaten) {
  switch (formatArt) {
    case FormatArt::Zahl:
      return erzeuge<FormatDefinitionZahl, FormatZahlDef>(formatDaten);
    case FormatArt::String:
      return erzeuge<FormatDefinitionString, FormatStringDef>(formatDaten);
    case FormatArt::Datum:
      return erzeuge<FormatDefinitionDatum, FormatDatumDef>(formatDaten);
    case FormatArt::DatumBereich:
      return erzeuge<FormatDefinitionDatumBereich, FormatDatumBereichDef>(formatDaten);
    case FormatArt::Ja:
      return erzeuge<FormatDefinitionJa, FormatJaDef>(formatDaten);
    case FormatArt::JaNein:
      return erzeuge<FormatDefinitionJaNein, FormatJaNeinDef>(formatDaten);
    case FormatArt::Vordefiniert:
      return erzeuge<FormatDefinitionVordefiniert, FormatVordefiniertDef>(formatDaten);
    case FormatArt::Enumeration:
      // Both enumeration kinds share the class of plain strings and differ only in the row type
      // handed to its constructor.
      return erzeuge<FormatDefinitionString, FormatEnumerationDef>(formatDaten);
    case FormatArt::NichtAbgeschlosseneEnumeration:
      return erzeuge<FormatDefinitionString, FormatNichtAbgeschlosseneEnumerationDef>(formatDaten);
    default:
      // An unknown kind is answered without looking at formatDaten, so even a null pointer raises
      // no exception here.
      return nullptr;
  }
}

}  // namespace queltorules_30_0
