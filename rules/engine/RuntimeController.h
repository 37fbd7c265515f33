#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/BedingungsOperatorHelper.h"
#include "rules/engine/context/WertLeser.h"
#include "rules/results/IErgebnis.h"
#include "rules/results/ValidationLogger.h"
#include "rules/values/FeldAusdruck.h"
#include "rules/values/OXADate.h"
#include "rules/values/OXARationalNumber.h"
#include "rules/values/OXAString.h"
#include "rules/values/Vergleiche.h"

namespace queltorules_30_0 {

class DatumBereich;
class IMetaDataValidierung;
class ValidierungsModus;

/// How a rule reads the filing. It passes its current combination and names fields by FeldAusdruck, FeldListe or
/// FeldGruppen, which it should build once; plain texts are taken too, and parsed for the call.
///
/// An operation on one value takes the identifier at the reference's lower bounds. Nothing fails for an absent value:
/// it shows in the flags of the answer or as WahrSolangeOffen.
class RuntimeController {
 public:
  /// Owns none of them; std::invalid_argument for null.
  RuntimeController(IErgebnis* ergebnis, ValidierungsKontext* kontext, const ValidationLogger* logger,
                    const ValidierungsModus* modus, const IMetaDataValidierung* meta);
  virtual ~RuntimeController() = default;

  virtual void regelNichtAusgewertet(const std::string& grund) = 0;
  /// Calls regelNichtAusgewertet and answers false when the sub-areas could not be told apart by their index fields.
  bool pruefeUsbIndexFelder();

  Zeitpunkt startZeitmessung() const { return logger_->startZeitmessung(); }
  void startZeitmessung(Zeitpunkt& start) const { start = startZeitmessung(); }
  void logDauer(std::string_view regel, int anzahl, Zeitpunkt start) const { logger_->logDauer(regel, anzahl, start); }

  // Presence (RuntimeControllerAngaben.cpp).

  WertStatus wertStatus(FeldSchluessel feld) const { return leser_.wertStatus(feld); }
  /// Every value is empty, and none unusable.
  Wahrheit istLeer(const Kombination& kombination, const FeldListe& liste) const;
  Wahrheit istEinesLeer(const Kombination& kombination, const FeldListe& liste) const;
  /// At least one value is given.
  Wahrheit istAngegeben(const Kombination& kombination, const FeldListe& liste) const;
  Wahrheit sindAlleAngegeben(const Kombination& kombination, const FeldListe& liste) const;
  Wahrheit istTeilweiseAngegeben(const Kombination& kombination, const FeldListe& liste) const;
  Wahrheit istNichtGenauEinesAngegeben(const Kombination& kombination, const FeldListe& liste) const;
  /// In how many outer combinations of all groups something is given.
  OXARationalNumber getAnzahlAngegeben(const Kombination& kombination, const FeldGruppen& gruppen) const;

  // Forms, which are top-level containers named without "/", and sub-areas (RuntimeControllerFormulare.cpp).

  /// BeliebigerIndex may stand for instance and sub-area. There being no combination, the key is not looked at.
  Wahrheit istContainerVorhanden(std::string_view name, int instanz, int usb, std::string_view schluessel) const;
  /// A key with a "#" part names the instance by the value of its index field. Falsch in a partial run.
  Wahrheit istContainerNichtVorhanden(const Kombination& kombination, std::string_view name, int instanz, int usb,
                                      std::string_view schluessel) const;
  /// These two are not relevant in a partial run.
  OXARationalNumber getAnzahlInstanzen(std::string_view name, int usb) const;
  OXARationalNumber getAnzahlUntersachbereiche() const;
  /// These two ask whether the numbers are other than 1 to n; Falsch in a partial run.
  Wahrheit hatLueckeInInstanzen(const Kombination& kombination, std::string_view name, int instanz, int usb,
                                std::string_view schluessel) const;
  Wahrheit hatLueckeInUntersachbereichen(const Kombination& kombination, std::string_view name, int instanz, int usb,
                                         std::string_view schluessel) const;

  // Single texts and numbers (RuntimeController.cpp).

  static IdentifierImpl getIdentifier(const Kombination& kombination, const FeldAusdruck& referenz);
  OXAString getString(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXAString getString(FeldSchluessel feld) const;
  OXARationalNumber getZahl(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXARationalNumber getZahl(FeldSchluessel feld) const { return OXARationalNumber(getString(feld)); }
  OXARationalNumber getLaenge(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXARationalNumber getLaenge(FeldSchluessel feld) const;
  /// The characters from von up to, not including, bis; empty unless the value has them all.
  OXAString getTeilString(const Kombination& kombination, const FeldAusdruck& referenz, int von, int bis) const;
  OXAString getTeilString(FeldSchluessel feld, int von, int bis) const;
  /// 0 unless they are all digits.
  OXARationalNumber getTeilStringAlsZahl(const Kombination& kombination, const FeldAusdruck& referenz, int von,
                                         int bis) const;
  OXARationalNumber getTeilStringAlsZahl(FeldSchluessel feld, int von, int bis) const;
  /// The form instance in which the value stands; not relevant unless it is given.
  OXARationalNumber getIndexNummer(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXARationalNumber getIndexNummer(FeldSchluessel feld) const;

  static OXARationalNumber runde(const OXARationalNumber& zahl, int stellen) { return zahl.runde(stellen); }
  static OXARationalNumber aufrunden(const OXARationalNumber& zahl, int stellen) { return zahl.aufrunden(stellen); }
  static OXARationalNumber abrunden(const OXARationalNumber& zahl, int stellen) { return zahl.abrunden(stellen); }
  static OXARationalNumber abs(const OXARationalNumber& zahl) { return zahl.abs(); }
  OXARationalNumber runde(const Kombination& kombination, const FeldAusdruck& referenz, int stellen) const;
  OXARationalNumber aufrunden(const Kombination& kombination, const FeldAusdruck& referenz, int stellen) const;
  OXARationalNumber abrunden(const Kombination& kombination, const FeldAusdruck& referenz, int stellen) const;
  OXARationalNumber abs(const Kombination& kombination, const FeldAusdruck& referenz) const;

  /// The code is a Vergleichsoperator; std::runtime_error for one that the type does not have.
  static Wahrheit vergleicheZahl(int code, const OXARationalNumber& a, const OXARationalNumber& b);
  static Wahrheit vergleicheDatum(int code, const OXADate& a, const OXADate& b);
  static Wahrheit vergleicheString(int code, const OXAString& a, std::string_view b);
  static Wahrheit vergleicheString(int code, std::string_view a, const OXAString& b);
  static Wahrheit vergleicheString(int code, const OXAString& a, const OXAString& b);
  /// The whole text matches or, with the code PasstNicht, does not. Falsch for an empty text.
  static Wahrheit passtMuster(int code, const OXAString& text, std::string_view muster);

  /// These four are Falsch for a field without a usable value.
  Wahrheit istZahlInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                          const std::vector<OXARationalNumber>& zahlen) const;
  Wahrheit istZahlNichtInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                               const std::vector<OXARationalNumber>& zahlen) const;
  Wahrheit istStringInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                            const std::vector<OXAString>& texte) const;
  Wahrheit istStringNichtInListe(const Kombination& kombination, const FeldAusdruck& referenz,
                                 const std::vector<OXAString>& texte) const;

  // Dates (RuntimeControllerDatum.cpp).

  /// Not-a-date for a field of another format, as for the ends of a date range.
  OXADate getDatum(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXADate getDatum(FeldSchluessel feld) const;
  OXADate getDatumsbereichBeginn(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXADate getDatumsbereichBeginn(FeldSchluessel feld) const;
  OXADate getDatumsbereichEnde(const Kombination& kombination, const FeldAusdruck& referenz) const;
  OXADate getDatumsbereichEnde(FeldSchluessel feld) const;
  OXADate getDatumAusText(const std::string& text, const std::string& format) const;
  OXADate getAktuellesDatum() const;
  OXADate getVeranlagungszeitraum() const;
  /// Not-a-date when a part is 0 or the calendar has no such day.
  static OXADate erzeugeDatum(const OXARationalNumber& tag, const OXARationalNumber& monat,
                              const OXARationalNumber& jahr);
  static OXADate erzeugeDatum(const OXARationalNumber& tag, const OXARationalNumber& monat,
                              const OXARationalNumber& jahrhundert, const OXARationalNumber& jahr);

  static OXARationalNumber getJahr(const OXADate& datum) { return getTeil(datum, Zeiteinheit::Jahr); }
  static OXARationalNumber getMonat(const OXADate& datum) { return getTeil(datum, Zeiteinheit::Monat); }
  static OXARationalNumber getTag(const OXADate& datum) { return getTeil(datum, Zeiteinheit::Tag); }
  static OXARationalNumber getQuartal(const OXADate& datum);
  static OXARationalNumber getJahre(const OXADate& a, const OXADate& b) { return dauer(a, b, Zeiteinheit::Jahr); }
  static OXARationalNumber getMonate(const OXADate& a, const OXADate& b) { return dauer(a, b, Zeiteinheit::Monat); }
  static OXARationalNumber getTage(const OXADate& a, const OXADate& b) { return dauer(a, b, Zeiteinheit::Tag); }

  /// These two throw a std::runtime_error for a value that is no date range.
  Wahrheit ueberschneidenSichDatumsbereiche(const Kombination& kombination, const FeldListe& liste) const;
  Wahrheit ueberschneidetDatumsbereich(const Kombination& kombination, const FeldAusdruck& referenz,
                                       const FeldListe& liste) const;

  // Counts and aggregates (RuntimeControllerAggregate.cpp). All but getAnzahlGleich are not relevant as soon as they
  // meet an unusable value.

  OXARationalNumber getAnzahlWerte(const Kombination& kombination, const FeldListe& liste) const;
  OXARationalNumber getAnzahlGleich(const Kombination& kombination, const FeldListe& liste,
                                    const OXARationalNumber& zahl) const;
  OXARationalNumber getAnzahlGleich(const Kombination& kombination, const FeldListe& liste,
                                    std::string_view text) const;
  OXARationalNumber getHoechsteZeile(const Kombination& kombination, const FeldListe& liste) const;
  OXARationalNumber getMaxWert(const Kombination& kombination, const FeldListe& liste) const;
  OXARationalNumber getMinWert(const Kombination& kombination, const FeldListe& liste) const;
  OXARationalNumber getSumme(const Kombination& kombination, const FeldListe& liste) const;
  /// Two references, walked in step; std::runtime_error for any other number of them.
  OXARationalNumber getSummeDerProdukte(const Kombination& kombination, const FeldListe& liste) const;
  template <typename Schluessel>
  static OXARationalNumber getMaxWert(const std::map<Schluessel, OXARationalNumber>& zahlen) {
    return kombiniereAlle(BedingungsOperatorHelper::MaxWertCombiner(), zahlen);
  }
  template <typename Schluessel>
  static OXARationalNumber getMinWert(const std::map<Schluessel, OXARationalNumber>& zahlen) {
    return kombiniereAlle(BedingungsOperatorHelper::MinWertCombiner(), zahlen);
  }

  // Values and rows against each other (RuntimeControllerListen.cpp). Number fields compare as numbers.

  Wahrheit istWertDoppelt(const Kombination& kombination, const FeldListe& liste) const;
  /// These three look for the given values of the second list among those of the first.
  Wahrheit sindWerteEnthalten(const Kombination& kombination, const FeldListe& vorrat, const FeldListe& gesucht) const;
  Wahrheit istEinWertEnthalten(const Kombination& kombination, const FeldListe& vorrat, const FeldListe& gesucht) const;
  Wahrheit istEinWertNichtEnthalten(const Kombination& kombination, const FeldListe& vorrat,
                                    const FeldListe& gesucht) const;
  /// Of two given values, the second is not the four-character prefix of the first.
  Wahrheit vergleicheErsteZeichen(const Kombination& kombination, const FeldListe& liste) const;
  /// Something is given in this row, the combination's third entry, and nothing in the row before.
  Wahrheit zeilenNichtAufsteigend(const Kombination& kombination, const FeldListe& liste) const;
  /// Another row has the same values as the combination's. The rows are what the first reference ranges over or, when
  /// it has no range, all numbers at the combination's third entry.
  Wahrheit istZeileDoppelt(const Kombination& kombination, const FeldListe& liste) const;
  /// The second indices of the given values run from 1 to n.
  Wahrheit sindZeilenLueckenlos(const Kombination& kombination, const FeldListe& liste) const;

 protected:
  static Wahrheit wenn(bool bedingung, Wahrheit dann = Wahr) { return bedingung ? dann : Falsch; }

  const IMetaDataValidierung* meta_;
  IErgebnis* ergebnis_;
  const ValidationLogger* logger_;
  const ValidierungsModus* modus_;
  ValidierungsKontext* kontext_;
  WertLeser leser_;

 private:
  /// Hands the reference's one value to lies(FeldSchluessel).
  template <typename Leser>
  static auto mitSchluessel(const Kombination& kombination, const FeldAusdruck& referenz, Leser lies) {
    return referenz.istFest() ? lies(referenz.getFestenSchluessel()) : lies(getIdentifier(kombination, referenz));
  }

  OXARationalNumber aggregiere(const Kombination& kombination, const FeldListe& liste,
                               const BedingungsOperatorHelper::Combiner& combiner) const;
  OXADate getBereichsgrenze(FeldSchluessel feld, bool beginn) const;
  DatumBereich getDatumsbereich(FeldSchluessel feld) const;
};

}  // namespace queltorules_30_0
