/*
 * Checks and converts answers that are a single tick or a choice of yes and no. Each field has its
 * own texts for them, and the DarstellungsFormat may name others for display, with kNichtAngegeben
 * standing for a text that was not given. Validation compares with the displayed texts, exactly
 * and with regard to case, while conversion translates between the two forms.
 */
#include "rules/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"
#include "rules/meta/IMetaFeld.h"

namespace queltorules_30_0 {
namespace {

/// The caller's text if there is one, else the field's own.
const std::string& angezeigt(const std::string& einstellung, const std::string& intern) {
  // The result refers to one of the two arguments, so both must outlive it.
  return einstellung == kNichtAngegeben ? intern : einstellung;
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatJaDef& def) : wertWahr_(def.wertWahr) {
  parameter_.setze(IMetaFeld::KEY_Feldtyp, std::string("Ja"));
  // The lengths describe the field's own text, even when the caller shows a longer or shorter one.
  parameter_.setze(IMetaFeld::KEY_MinLaenge, static_cast<int>(wertWahr_.size()));
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, static_cast<int>(wertWahr_.size()));
  parameter_.setze(IMetaFeld::KEY_WertWahr, wertWahr_);
}

int FormatDefinitionJa::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
  const std::string& wahr = angezeigt(kontext.getDarstellungsFormat()->getWertWahr(), wertWahr_);
  if (kontext.getWert() == wahr) return FormatGueltig;
  return meldeFormalenFehler(FormaleFehlerSchluessel::kFeldJaFalsch, IFormaleFehlerConstants::NichtJa, kontext,
                             {{"<trueValue>", wahr}});
}

std::string FormatDefinitionJa::convert(const std::string& wert, const DarstellungsFormat& format, bool zurOberflaeche,
                                        const IDefdatenSteuernummer* /*defdaten*/) const {
  // An empty value means no tick and must stay empty. Without a text from the caller both forms
  // are the same, so the value is returned as it is.
  if (wert.empty() || format.getWertWahr() == kNichtAngegeben) return wert;
  return zurOberflaeche ? format.getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatJaNeinDef& def)
    : wertWahr_(def.wertWahr), wertFalsch_(def.wertFalsch) {
  parameter_.setze(IMetaFeld::KEY_Feldtyp, std::string("JaNein"));
  // The range spans both texts: "Ja" and "Nein" would give 2 and 4.
  parameter_.setze(IMetaFeld::KEY_MinLaenge, static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size())));
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size())));
  parameter_.setze(IMetaFeld::KEY_WertWahr, wertWahr_);
  parameter_.setze(IMetaFeld::KEY_WertFalsch, wertFalsch_);
}

int FormatDefinitionJaNein::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
  // Each text is chosen on its own. With "1" and "2" in the field and only "Ja" given by the
  // caller, "Ja" and "2" are accepted.
  const std::string& wahr = angezeigt(kontext.getDarstellungsFormat()->getWertWahr(), wertWahr_);
  const std::string& falsch = angezeigt(kontext.getDarstellungsFormat()->getWertFalsch(), wertFalsch_);
  if (kontext.getWert() == wahr || kontext.getWert() == falsch) return FormatGueltig;
  return meldeFormalenFehler(FormaleFehlerSchluessel::kFeldJaNeinFalsch, IFormaleFehlerConstants::WederJaNochNein,
                             kontext, {{"<trueValue>", wahr}, {"<falseValue>", falsch}});
}

std::string FormatDefinitionJaNein::convert(const std::string& wert, const DarstellungsFormat& format,
                                            bool zurOberflaeche, const IDefdatenSteuernummer* /*defdaten*/) const {
  if (wert.empty()) return wert;
  const std::string& wahr = angezeigt(format.getWertWahr(), wertWahr_);
  const std::string& falsch = angezeigt(format.getWertFalsch(), wertFalsch_);
  if (zurOberflaeche) return wert == wertWahr_ ? wahr : wert == wertFalsch_ ? falsch : wert;
  // Without this line, a value equal to the marker would match a setting that was not given and
  // turn into a yes or no.
  if (wert == kNichtAngegeben) return wert;
  // Compares with the raw settings: where one is missing, the value is already in the field's own
  // form and falls through unchanged.
  return wert == format.getWertWahr() ? wertWahr_ : wert == format.getWertFalsch() ? wertFalsch_ : wert;
}

}  // namespace queltorules_30_0
