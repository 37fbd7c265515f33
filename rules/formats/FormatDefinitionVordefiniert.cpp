/*
 * Checks and converts values of predefined types by handing both tasks to one verifier, built from
 * the type name in the row. A check asks the verifier first and then turns its answer into a plain
 * result, a length check or a reported message. Only the ordering of two values works without the
 * verifier.
 */
#include "rules/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "rules/formats/TextPruefung.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {

// typName_ must stay declared before pruefer_: members are initialised in declaration order, and
// the verifier is built from the stored name.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatVordefiniertDef& def)
    : minLaenge_(def.minLaenge), maxLaenge_(def.maxLaenge), typName_(def.typName), pruefer_(typName_) {
  parameter_.setze(IMetaFeld::KEY_Feldtyp, typName_);
  parameter_.setze(IMetaFeld::KEY_MinLaenge, minLaenge_);
  parameter_.setze(IMetaFeld::KEY_MaxLaenge, maxLaenge_);
}

int FormatDefinitionVordefiniert::validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
  const VordefiniertPruefErgebnis pruefung = pruefer_.pruefeVordefiniert(kontext);
  // The verifier's own result is final here, and this method reports nothing for it.
  if (!pruefung.zuMelden) return pruefung.ergebnis;
  if (pruefung.fehlerId == IFeldtypVordefiniertFehlerIds::Gueltig) {
    // Every other type's verifier bounds the length itself.
    return typName_ == feldtyp::kEMail ? pruefeTextLaenge(kontext, minLaenge_, maxLaenge_) : FormatGueltig;
  }
  const std::string errorKey = pruefer_.getFehlerSchluessel();
  if (istNull(errorKey)) {
    throw std::runtime_error("Der vordefinierte Feldtyp '" + typName_ + "' wird nicht unterstützt.");
  }
  return meldeFormatfehler(errorKey, getVordefiniertenFehlertext(errorKey, pruefung.fehlerId, kontext), kontext);
}

std::string FormatDefinitionVordefiniert::convert(const std::string& wert, const DarstellungsFormat& format,
                                                  bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const {
  return pruefer_.konvertiereVordefiniert(wert, format, zurOberflaeche, defdaten).first;
}

int FormatDefinitionVordefiniert::vergleicheWerte(const std::string& a, const std::string& b) const {
  return vergleicheOhneSchreibweise(a, b);
}

}  // namespace queltorules_30_0
