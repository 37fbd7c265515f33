// What a field does with a value: check it, convert it, hand it on to another field.

#include <algorithm>
#include <stdexcept>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatPruefKontext.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/results/LoggerImpl.h"
#include "rules/results/ValidationLogger.h"
#include "rules/transform/WertTransformation.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

// A missing position and a parameter that is not a std::string both throw, but neither exception
// is a std::runtime_error; transformiere relies on that difference.
const std::string& textParameter(const MetaParameter& params, std::size_t position) {
  return boost::any_cast<const std::string&>(params.at(position));
}

}  // namespace

// Only the keys named here look at the parameters. The others go to getWert, which ignores
// whatever was passed along.
boost::any MetaFeld::getWertParams(const std::string& key, const MetaParameter& params) const {
  if (key == KEY_Validierung) return validiere(params);
  if (key == KEY_WertTransformation) return transformiere(params);
  if (key == KEY_MinLaenge || key == KEY_MaxLaenge) return getLaenge(key, params);
  if (key != KEY_WertZuordnung) return getWert(key);
  if (params.empty()) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  return owner_->getWertZuordnung(info_.pfad, textParameter(params, 0));
}

// Takes the value and, optionally, a pointer to the tax-number definitions, which must be stored
// as exactly const IDefdatenSteuernummer*. The result holds either ValidType::Ungeprueft or the
// bool true, so a caller must test the type before casting. An invalid value is reported by
// exception and not by false.
boost::any MetaFeld::validiere(const MetaParameter& params) const {
  if (params.empty()) {
    throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung.");
  }
  const auto* steuernummern = params.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
  if (!steuernummern && istSteuernummerTyp()) return ValidType::Ungeprueft;
  const auto& wert = textParameter(params, 0);
  if (pruefeWert(wert, IdentifierImpl(info_.pfad, 1, 1, 1), erzeugeDarstellungsFormat({}), steuernummern)) {
    throw std::runtime_error("Der Wert '" + wert + "' ist für das Feld '" + info_.pfad + "' nicht gültig.");
  }
  return true;
}

// Logger, data and result collector are created anew for each check, so findings from one value
// cannot mix with those of another. Only FormatFehlerGemeldet counts as a finding; other return
// codes of the format are taken as valid. The first entry is read with at(0), which relies on the
// format having recorded one before it returns that code.
std::optional<std::string> MetaFeld::pruefeWert(const std::string& wert, const IIdentifier& identifier,
                                                const DarstellungsFormat& format,
                                                const IDefdatenSteuernummer* steuernummern) const {
  LoggerImpl stumm;
  ValidationLogger logger(&stumm);
  const DatenImpl daten;
  ErgebnisFacade ergebnis;
  const auto* meta = owner_->getMetaDataValidierung();
  FormatPruefKontext kontext(wert, &identifier, &ergebnis, false, &format, steuernummern, &logger, &daten,
                             meta->getDatenartFlag());
  if (format_->validiere(kontext, meta) != FormatFehlerGemeldet) return std::nullopt;
  return ergebnis.getEintraege().at(0).fehlerText;
}

DarstellungsFormat MetaFeld::erzeugeDarstellungsFormat(const DarstellungsInformation& darstellung) const {
  return {metaWert<char>(*this, KEY_DezimalTrenner), darstellung, getVZJahr()};
}

int MetaFeld::getVZJahr() const {
  // The pointer form of any_cast gives null instead of throwing, so a value that is absent or not
  // a std::string leads to kJahrOhneVZ.
  const auto* vz = boost::any_cast<std::string>(&owner_->getWert(IMetaDatenartVZApp::KEY_VZ));
  return vz ? static_cast<int>(toLong(*vz)) : kJahrOhneVZ;
}

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation& darstellung, bool zurOberflaeche,
                              const IDefdatenSteuernummer* steuernummern) const {
  const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
  // Such text leaves exactly as it came, even with its "\r\n", because this return precedes both
  // the line-break replacement and the check.
  if (text && text->istNoValueValidation()) return wert;

  const auto format = erzeugeDarstellungsFormat(darstellung);
  // Check and conversion both see one character per line break: "a\r\nb" counts as three
  // characters, not four.
  const auto eingabe = replaceAll(wert, "\r\n", "\n");
  // A tax number that cannot be brought into its internal form fails with that error, ahead of any finding.
  const bool vorab = !zurOberflaeche && getFeldtyp() == "Steuernummer";
  auto ergebnis = vorab ? format_->convert(eingabe, format, false, steuernummern) : std::string();

  const IdentifierImpl identifier(getName(), 1, 1, KeinUntersachbereich);
  const auto fehler =
      pruefeWert(eingabe, identifier, zurOberflaeche ? erzeugeDarstellungsFormat({}) : format, steuernummern);
  if (fehler) {
    throw FormalUngueltigException("Der Wert '" + eingabe +
                                   "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *fehler);
  }
  // Skipped when the early conversion of a tax number has already produced the result.
  if (ergebnis.empty()) ergebnis = format_->convert(eingabe, format, zurOberflaeche, steuernummern);
  return ergebnis;
}

boost::any MetaFeld::getLaenge(const std::string& key, const MetaParameter& params) const {
  pruefeHoechstensEinenParameter(params);
  const auto& typ = getFeldtyp();
  // Only the types starting with "Datum" or "Ja" have a length that depends on the display
  // settings. For the rest a single parameter is accepted but its type is not examined.
  if (params.empty() || !(typ.starts_with("Datum") || typ.starts_with("Ja"))) return getWert(key);
  const auto* darstellung = boost::any_cast<DarstellungsInformation>(&params.front());
  if (!darstellung) throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
  return berechneLaenge(*darstellung, key);
}

int MetaFeld::berechneLaenge(const DarstellungsInformation& darstellung, std::string_view key) const {
  const auto format = erzeugeDarstellungsFormat(darstellung);
  const bool maximum = key == KEY_MaxLaenge;
  if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
    return maximum ? format.getMaxLaengeBereich(bereich->getFormat(), bereich->getVorgabeTrenner())
                   : format.getMinLaengeBereich(bereich->getFormat(), bereich->getVorgabeTrenner());
  }
  if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get())) {
    return maximum ? format.getMaxLaenge(datum->getFormat()) : format.getMinLaenge(datum->getFormat());
  }
  // kNichtAngegeben in the display settings means that the field's own text for true or false is
  // measured instead.
  const auto laenge = [this](const std::string& gezeigt, const char* eigener) {
    return static_cast<int>((gezeigt == kNichtAngegeben ? metaWert<std::string>(*this, eigener) : gezeigt).size());
  };
  const int wahr = laenge(format.getWertWahr(), KEY_WertWahr);
  // This type has only the text for true, so minimum and maximum are the same.
  if (getFeldtyp() == "Ja") return wahr;
  const int falsch = laenge(format.getWertFalsch(), KEY_WertFalsch);
  // With "true" and "false" as texts the maximum is 5 and the minimum 4.
  return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

// Expects five parameters in this order: value, target field, kind of conversion, constant, and
// the flag for negative values. The target must be stored as exactly const IMetaFeld*, since
// any_cast does not convert a pointer to a derived class.
std::string MetaFeld::transformiere(const MetaParameter& params) const {
  try {
    return transformiereWert(textParameter(params, 0), boost::any_cast<const IMetaFeld*>(params.at(1)),
                             textParameter(params, 2), textParameter(params, 3), boost::any_cast<bool>(params.at(4)));
  } catch (const std::runtime_error&) {
    // The errors of transformiereWert already name value and fields and pass unchanged. This
    // handler must stay ahead of the next one, which replaces what it catches, such as a missing
    // or wrongly typed parameter, with a general message.
    throw;
  } catch (const std::exception&) {
    throw std::runtime_error(
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] "
        "beinhalten.");
  }
}

std::string MetaFeld::transformiereWert(const std::string& wert, const IMetaFeld* ziel,
                                        const std::string& konvertierungsart, const std::string& konstante,
                                        bool negativeWerteAufNull) const {
  const auto& zielPfad = metaWert<std::string>(*nichtNull(ziel, "ziel"), KEY_PfadName);
  const auto& transformation = getFeldtypWertTransformation(getFeldtyp());
  const KonvertierungsInformation info(parseKonvertierungsart(konvertierungsart), konstante, negativeWerteAufNull);
  std::string ergebnis;
  try {
    ergebnis = transformation.anwenden(wert, info, *this, *ziel);
  } catch (const std::exception&) {
    throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + info_.pfad + "' ins Zielfeld '" +
                             zielPfad + "' transformiert werden.");
  }
  // An empty result is refused without asking the target field.
  if (ergebnis.empty() || !istGueltigImZielfeld(ergebnis, *ziel)) {
    throw std::runtime_error("Der Wert '" + ergebnis + "' ist für das Zielfeld '" + zielPfad + "' nicht gültig.");
  }
  return ergebnis;
}

// Only std::runtime_error counts as "not valid"; other exceptions pass through. No definitions are
// handed over, so a target of a tax-number type answers ValidType::Ungeprueft, which is accepted
// because the returned value is not looked at.
bool MetaFeld::istGueltigImZielfeld(const std::string& wert, const IMetaFeld& ziel) const {
  if (istSteuernummerTyp()) return true;
  try {
    ziel.getWertParams(KEY_Validierung, {wert});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace queltorules_30_0
