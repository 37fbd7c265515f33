#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rules/engine/IApplikationsBed.h"
#include "rules/engine/context/IndexfeldVerzeichnis.h"
#include "rules/engine/context/UsbZuordnung.h"
#include "rules/engine/context/WerteTabelle.h"
#include "rules/values/Anwendbarkeit.h"
#include "rules/values/IndexGrenzen.h"

namespace queltorules_30_0 {

/// What one run remembers between the formal check, which fills it, and the rules, which read it.
///
/// Identifiers are in internal form, with the unique name and the sub-area number of the UsbZuordnung, unless they
/// are said to be as in the data. No query fails for something that is absent.
class ValidierungsKontext {
 public:
  /// By sub-area: the instance numbers of a form.
  using FormularInstanzen = std::map<int, std::set<int>>;

  /// Nothing that the context is handed by pointer is owned by it.
  explicit ValidierungsKontext(const IMetaDataValidierung* meta);

  void setDaten(IDaten* daten) { daten_ = daten; }
  IDaten* getDaten() const { return daten_; }
  void setApplikationsbedingungen(const Applikationsbedingungen& bedingungen) { bedingungen_ = bedingungen; }
  /// Null when the caller has supplied none of that name.
  IApplikationsBed* findeApplikationsbedingung(const std::string& name) const;

  // What a partial run asks for.

  /// As the caller named them.
  void setAngefragteFelder(const IdentifierMenge& felder) { angefragteFelder_ = felder; }
  const IdentifierMenge& getAngefragteFelder() const { return angefragteFelder_; }
  void markiereAlleUntersachbereiche(const std::string& name) { alleUsbFelder_.insert(name); }
  bool istFuerAlleUntersachbereicheMarkiert(const std::string& name) const { return alleUsbFelder_.contains(name); }
  void setAlleUntersachbereicheAngefragt(bool alle) { alleUntersachbereicheAngefragt_ = alle; }
  bool istAlleUntersachbereicheAngefragt() const { return alleUntersachbereicheAngefragt_; }
  void fuegeAngefragtenUntersachbereichHinzu(int usb) { angefragteUntersachbereiche_.insert(usb); }
  const std::set<int>& getAngefragteUntersachbereiche() const { return angefragteUntersachbereiche_; }
  void setNurEinzelneUntersachbereiche(bool nurEinzelne) { nurEinzelneUntersachbereiche_ = nurEinzelne; }
  bool istNurEinzelneUntersachbereiche() const { return nurEinzelneUntersachbereiche_; }
  void setRelevanteIdentifier(std::set<IdentifierImpl> felder) { relevanteIdentifier_ = std::move(felder); }
  const std::set<IdentifierImpl>& getRelevanteIdentifier() const { return relevanteIdentifier_; }
  void merkeRelevantesFeld(const IdentifierImpl& feld) { relevanteIdentifierJeFeld_[feld.getName()].insert(feld); }
  bool istRelevanterFeldname(std::string_view name) const { return relevanteIdentifierJeFeld_.contains(name); }
  /// Whether a relevant field matches it, and the field that its Verweis names too.
  bool istRelevant(const IdentifierImpl& feld) const;

  // What the formal check records.

  /// The first identifier of a name stays.
  void merkeUnbekanntesFeld(const IIdentifier& feld) { unbekannteFelder_.try_emplace(feld.getName(), feld); }
  const std::map<std::string, IdentifierImpl>& getUnbekannteFelder() const { return unbekannteFelder_; }
  /// As in the data. It takes uebernehmeFehlerhafte to make these known to istFehlerhaft.
  void merkeFehlerhaft(const IIdentifier& feld) { fehlerhafteFelderExtern_.emplace(feld); }
  void uebernehmeFehlerhafte();
  void merkeFehlerhaftIntern(const IdentifierImpl& feld);
  const std::set<IdentifierImpl>& getFehlerhafteFelderExtern() const { return fehlerhafteFelderExtern_; }
  /// A later value for the same identifier replaces the earlier one.
  void speichereWert(const IIdentifier& feld, std::string wert, std::string konvertierterWert);
  void speichereWert(const FeldInfo& feld, int untersachbereich, std::span<const int> indizes, std::string wert,
                     std::string konvertierterWert);
  /// The only instance of a container need not give an index field that is an enumeration: it gets the first value.
  /// A partial run cannot tell whether the field is really missing, and takes it for erroneous.
  void ergaenzeEnumerationsIndexfelder();

  // What rules ask. All of these resolve an identifier's Verweis first.

  /// The internal form, or the category value that the identifier's Zusatztext names. Empty when absent.
  const std::string& getWert(FeldSchluessel schluessel) const;
  /// The value as it was given.
  const std::string& getDatenWert(FeldSchluessel schluessel) const;
  bool hatWert(FeldSchluessel schluessel) const { return finde(schluessel) != nullptr; }
  /// Whether its value failed the formal check, or that of the field that its Verweis names.
  bool istFehlerhaft(const IdentifierImpl& feld) const;
  bool hatFehlerhaftenWertIn(const std::string& name, const IndexBereich& bereich) const;
  /// The key value of a Verweis.
  const std::string& getSchluesselwert(const Verweis& verweis) const;
  /// Trades the Verweis for the instance number, or SchluesselNichtGefunden, at the first IndexAusSchluessel.
  IdentifierImpl loeseAuf(const IdentifierImpl& feld) const;
  /// With the path and the sub-area number of the data; std::invalid_argument for an unknown field.
  IdentifierImpl externeForm(const IdentifierImpl& feld) const;

  /// A form is a top-level container, named without "/". Null when it holds no valid value.
  const FormularInstanzen* getFormularInstanzen(std::string_view formular) const;
  bool hatFormularInstanzen(std::string_view formular) const { return getFormularInstanzen(formular) != nullptr; }
  int getAnzahlFormularInstanzen(std::string_view formular, int untersachbereich) const;
  int getInstanzNachIndexfeldwert(std::string_view formular, const std::string& wert) const;
  int getAnzahlUntersachbereiche() const;

  const IndexGrenzen& getGrenzen() const { return grenzen_; }
  int getMaxIndexAnPosition(std::size_t position) const { return grenzen_.getMaxIndexAnPosition(position); }
  int getMaxIndexAufEbene(std::size_t ebene) const { return grenzen_.getMaxIndexAufEbene(ebene); }
  int getMaxZeile() const { return grenzen_.getMaxZeile(); }
  /// Filled at the first call, from the values stored by then.
  IndexFilter& getIndexFilter();

  UsbZuordnung& getUsbZuordnung() { return usbZuordnung_; }
  const UsbZuordnung& getUsbZuordnung() const { return usbZuordnung_; }

 private:
  const WerteTabelle::Eintrag* finde(FeldSchluessel schluessel) const {
    return schluessel.feld.getVerweis().istLeer() ? werte_.finde(schluessel) : werte_.finde(loeseAuf(schluessel.feld));
  }
  void merkeFormularInstanz(std::string_view pfad, int untersachbereich, int instanz);
  void ergaenzeIndexfeld(const FeldInfo& info, const IdentifierImpl& feld);

  const IMetaDataValidierung& meta_;
  IDaten* daten_ = nullptr;
  Applikationsbedingungen bedingungen_;

  IdentifierMenge angefragteFelder_;
  std::set<std::string> alleUsbFelder_;
  std::set<int> angefragteUntersachbereiche_;
  bool alleUntersachbereicheAngefragt_ = false;
  bool nurEinzelneUntersachbereiche_ = false;
  std::set<IdentifierImpl> relevanteIdentifier_;
  AnwendbarkeitsMenge relevanteIdentifierJeFeld_;

  std::string leererWert_;
  WerteTabelle werte_;
  std::set<IdentifierImpl> fehlerhafteFelder_;
  std::set<IdentifierImpl> fehlerhafteFelderExtern_;
  std::map<std::string, IdentifierImpl> unbekannteFelder_;

  IndexGrenzen grenzen_;
  bool hatUsbWerte_ = false;
  /// The keys are views into the meta data's paths.
  std::map<std::string_view, FormularInstanzen> formularInstanzen_;
  UsbZuordnung usbZuordnung_;
  IndexfeldVerzeichnis indexfeldVerzeichnis_;
  std::optional<IndexFilter> indexFilter_;
};

}  // namespace queltorules_30_0
