#pragma once

#include <array>
#include <string>
#include <vector>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/print/FormatFixationExternalClass.h"

namespace tamo::print2::businesslogic {

/// The print variables that every form needs. `evaluate` sets those that follow from the request alone; the other
/// operations are building blocks that a form's own fixation calls with its field ids.
///
/// The two maps must not be null; an entry missing from `konfiguration` reads as an empty text. A field without a value
/// is skipped, and other missing data is logged. Only a missing service, block, request or scope is a PrintException.
class BaseFixation2 : public FormatFixationExternalClass {
 public:
  using IPrintDaten = iface::IPrintDaten;
  using DataSetService = BaseIntrusivePtr<DataSetServiceTaMoDataImpl>;
  using Variablen = BaseIntrusivePtr<FormatStateVariables>;

  /// Field names relative to a base path, by position: designation, alternative name, (unused), first name, surname,
  /// (unused), (unused), telephone, e-mail.
  using Namensfelder = std::array<std::string, 9>;
  /// Likewise: street, house number, its suffix, (unused), postcode, place, what precedes the postcode, box number.
  using Anschriftfelder = std::array<std::string, 8>;

  enum AbsenderArt : int {
    VollerName = 0,
    NurNachname = 1,
    NurAlternativname = 2,
    NurNachnameVariante = 3,  // prints like NurNachname
  };

  void evaluate(FormatState* state, std::vector<std::string> namen, SimplyTypedMap* konfiguration,
                SimplyTypedMap* exportVariablen) override;
  void finalize(FormatState* /*state*/) override {}

  // Building blocks

  /// Sets the variable to the number in the form of its state; false when that cannot be had.
  virtual bool exportSteuernummer(iface::IDefinitionsdatenService* definitionsdaten, const std::string& steuernummer,
                                  SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                                  const std::string& variable);
  /// Sets the variable to month, quarter or "Kalenderjahr", and the year. Always true; boost::bad_lexical_cast for a
  /// period that is neither empty nor a number.
  virtual bool exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* exportVariablen, const std::string& variable,
                                                         const std::string& jahr, const std::string& zeitraum);
  /// The five texts name entries of `konfiguration`: two variants of the description that stands alone, two of the one
  /// above a signature line, and that line.
  virtual void exportUnterschriftenbereich(bool nurBeschreibung, bool ersteVariante, const std::string& ohneLinie1,
                                           const std::string& ohneLinie2, const std::string& mitLinie1,
                                           const std::string& mitLinie2, const std::string& linie,
                                           SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen);
  virtual void exportNamenSteuerpflichtige(DataSetService service, SimplyTypedMap* konfiguration,
                                           SimplyTypedMap* exportVariablen);
  /// Falls back on the office's number.
  void exportFinanzamtname(IPrintDaten* daten, SimplyTypedMap* exportVariablen);
  /// Suggests a file name. It contains texts of the filing unchecked, so no file may be opened by it.
  void exportAusgabedateiname(iface::IVorgangsdaten* vorgangsdaten, const std::string& anfang, const std::string& ende,
                              SimplyTypedMap* exportVariablen);
  void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exportVariablen);

  // Sender blocks: the variables "export.absender.<nummer>.*"

  /// False, with only the heading set, when the sender has no name of that AbsenderArt.
  virtual bool exportAbsender(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                              int nummer, std::string ueberschrift, int absenderArt, std::string basisPfad,
                              Namensfelder namensfelder, Anschriftfelder ersteAnschrift,
                              Anschriftfelder zweiteAnschrift, Anschriftfelder postfachAnschrift);
  /// Takes field ids. False, with nothing set, when the sender has neither a first name nor a surname.
  virtual bool exportAbsender(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                              int nummer, const std::string& ueberschrift, const std::string& bezeichnung,
                              const std::string& vorname, const std::string& name, const std::string& str,
                              const std::string& hausnummer, const std::string& hnrZusatz, const std::string& plz,
                              const std::string& ort, const std::string& land, const std::string& auslandsPlz,
                              const std::string& postfach, const std::string& postfachPlz,
                              const std::string& postfachOrt, const std::string& gkPlz, const std::string& telefon,
                              const std::string& email);
  /// Takes field ids, and sets heading, name, street and place even when they are empty.
  void exportAbsenderDatenLieferant(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                                    int nummer, const std::string& ueberschrift, const std::string& name,
                                    const std::string& strasse, const std::string& plz, const std::string& ort,
                                    const std::string& telefon, const std::string& email);

  // The steps of evaluate, which a derived fixation may replace

  /// Keeps a verdict that is already there. It applies this class's own istSteuerfallSigniert, never an override.
  virtual void exportIstSigniert(Variablen* globaleVariablen, IPrintDaten* daten);
  virtual bool istSteuerfallSigniert(IPrintDaten* daten);
  virtual void exportTestfall(DataSetService service, SimplyTypedMap* exportVariablen);
  /// Keeps a mode that is already there; otherwise it calls the hook of the mode that it finds.
  virtual void exportOperatingMode(FormatState* state, Variablen* globaleVariablen);
  virtual void setupClientMode(Variablen* globaleVariablen);
  virtual void setupServerMode(Variablen* globaleVariablen);
  virtual void exportFusszeile(IPrintDaten* daten, Variablen* globaleVariablen, SimplyTypedMap* konfiguration,
                               SimplyTypedMap* exportVariablen);
  /// "27, 4, 4, 0" gives "27.4.4".
  virtual std::string formatiereVersion(const std::string& version);
  /// Drops a leading "plugin_".
  virtual std::string bereinigePluginName(const std::string& name);
  virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exportVariablen);
  /// Sets nothing for a blank time. Any other is printed unchecked, with zeros for the parts that cannot be read.
  virtual void exportUebermittlungszeitpunkt(IPrintDaten* daten, SimplyTypedMap* exportVariablen);
  /// Exports the fields whose ids the entry `liste` of the configuration lists.
  virtual void exportFeldVariablen(FormatState* state, SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen,
                                   const std::string& liste, bool optional);
  /// In debug mode only, the fields "<praefix>.1", "<praefix>.2", ... set the variables that their property `praefix`
  /// names.
  virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* exportVariablen, const std::string& praefix);
  virtual void exportDruckmodus(int druckmodus, SimplyTypedMap* exportVariablen);

 private:
  /// These two throw PrintException for null.
  static const iface::IVorgangsdaten& vorgangsdatenVon(const IPrintDaten* daten);
  static const iface::IVorgangsdaten& pruefeVorgangsdaten(const iface::IVorgangsdaten* vorgangsdaten);
  static int druckmodusVon(const FormatStateVariables& globaleVariablen);
};

}  // namespace tamo::print2::businesslogic
