/*
 * Builds the schema table from the field table: first the root and its two attributes, then for
 * each further section a context entry followed by its fields. schemaKnoten does this once and
 * hands out the same table afterwards.
 */
#include "ruleset/ustva_2017/SchemaKnoten.h"

#include <string>

#include "rules/values/Pfade.h"
#include "rules/values/Text.h"
#include "ruleset/ustva_2017/Felder.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;

void fuegeAn(XmlSchemaTabelle& tabelle, XmlSchemaKnoten::Art art, const std::string& pfad) {
  // An entry's number is its position, taken before the append. A path such as /A/B becomes
  // /{}:A/{}:B.
  tabelle.emplace_back(static_cast<int>(tabelle.size()), replaceAll(pfad, "/", "/{}:"), art,
                       art == XmlSchemaKnoten::Vordruck ? letzterPfadteil(pfad) : "",
                       art == XmlSchemaKnoten::Kontext ? pfad : "", art == XmlSchemaKnoten::Feld ? pfad : "", false, 1);
}

void fuegeFelderAn(XmlSchemaTabelle& tabelle, Container container) {
  for (const Feld& feld : felder()) {
    if (feld.container == container) fuegeAn(tabelle, XmlSchemaKnoten::Feld, feld.pfad);
  }
}

}  // namespace

XmlSchemaTabelle erzeugeSchemaKnoten() {
  const std::string wurzel = containerPfad(Container::Anmeldungssteuern);
  XmlSchemaTabelle tabelle;
  fuegeAn(tabelle, XmlSchemaKnoten::Vordruck, wurzel);
  fuegeAn(tabelle, XmlSchemaKnoten::KeinFeld, wurzel + "/@version");
  fuegeAn(tabelle, XmlSchemaKnoten::KeinFeld, wurzel + "/@art");
  for (const Abschnitt& abschnitt : feldtabelle()) {
    // The root already has its entry, and its fields are added just before Steuerfall, so a table
    // without that section would lack them.
    if (abschnitt.container == Container::Anmeldungssteuern) continue;
    // The root's own fields stand between the sender and the case.
    if (abschnitt.container == Container::Steuerfall) fuegeFelderAn(tabelle, Container::Anmeldungssteuern);
    fuegeAn(tabelle, XmlSchemaKnoten::Kontext, abschnitt.pfad);
    fuegeFelderAn(tabelle, abschnitt.container);
  }
  return tabelle;
}

const XmlSchemaTabelle& schemaKnoten() {
  static const XmlSchemaTabelle tabelle = erzeugeSchemaKnoten();
  return tabelle;
}

}  // namespace tamo_ustva_2017
