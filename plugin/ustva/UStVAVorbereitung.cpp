/*
 * Fills the export variables that a printed filing shows around its form lines.
 * UStVAVorbereitung::evaluate first fetches the print data and gives up if there is none, then
 * lets a BaseFixation2 do the shared exports into the same exportVariablen. The senders follow,
 * and last come kind, period, tax number and output file name. Those last four rest on a single
 * lookup in findeAnmeldung, so they cannot mix values of two filing elements.
 */
#include "plugin/ustva/UStVAVorbereitung.h"

#include <utility>

#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"

namespace tamo::ustva {
namespace {

using namespace print2;
using namespace print2::businesslogic;

// Ends with a slash, so that an element name can be appended as it is.
constexpr const char* kSteuerfall = "/Anmeldungssteuern/Steuerfall/";

/// The element of each kind of filing and its code. The special prepayment is filed on the extension's form.
constexpr std::pair<const char*, const char*> kArten[] = {
    {"Umsatzsteuervoranmeldung", "58"},
    {"Dauerfristverlaengerung", "57"},
    {"Umsatzsteuersondervorauszahlung", "57"},
};

// The three values read from the block and the code of the element they were found under.
struct Anmeldung {
  std::string code;
  std::string jahr;
  std::string zeitraum;
  std::string steuernummer;
};

/// The first kind that has a year; all empty when none has.
Anmeldung findeAnmeldung(const iface::IPrintDaten& daten) {
  // The order of kArten decides: if both the first and the last element have a year, the first
  // wins and the code is 58.
  for (const auto& [element, code] : kArten) {
    const std::string pfad = std::string(kSteuerfall) + element + '/';
    // One index for each of the four path levels, so only the first instance is read. For the
    // second kind, "Jahr" gives /Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr.
    const auto wert = [&](const char* feld) { return daten.getWert(oxa2::OXAIdentifier(pfad + feld, {1, 1, 1, 1})); };
    if (!wert("Jahr").empty()) return {code, wert("Jahr"), wert("Zeitraum"), wert("Steuernummer")};
  }
  oxa2::logError("Weder UStVA, UStDfV noch UStSV");
  return {};
}

// Exports up to three senders under running numbers: the data supplier as 1, then whoever is
// present of the other two.
void exportAbsender(BaseFixation2& basis, FormatState* state, SimplyTypedMap* konfiguration,
                    SimplyTypedMap* exportVariablen) {
  // A heading that is not configured becomes an empty text. The key for the adviser is
  // "absender.berater.ueberschrift".
  const auto ueberschrift = [&](const std::string& rolle) {
    return konfiguration->getStringVariable("absender." + rolle + ".ueberschrift").value_or("");
  };
  const auto exportPerson = [&](int nummer, const char* rolle, const char* element) {
    const std::string p = std::string(kSteuerfall) + element + '/';
    return basis.exportAbsender(state, konfiguration, exportVariablen, nummer, ueberschrift(rolle), p + "Bezeichnung",
                                p + "Vorname", p + "Name", p + "Str", p + "Hausnummer", p + "HNrZusatz", p + "PLZ",
                                p + "Ort", p + "Land", p + "AuslandsPLZ", p + "Postfach", p + "PostfachPLZ",
                                p + "PostfachOrt", p + "GKPLZ", p + "Telefon", p + "Email");
  };

  const std::string p = "/Anmeldungssteuern/DatenLieferant/";
  basis.exportAbsenderDatenLieferant(state, konfiguration, exportVariablen, 1, ueberschrift("datenlieferant"),
                                     p + "Name", p + "Strasse", p + "PLZ", p + "Ort", p + "Telefon", p + "Email");
  // Number 2 is used up only if this export reports success. The adviser then gets 3, otherwise 2,
  // so the numbers have no gap.
  const bool mitUnternehmer = exportPerson(2, "unternehmer", "Unternehmer");
  exportPerson(mitUnternehmer ? 3 : 2, "berater", "Berater");
}

}  // namespace

void UStVAVorbereitung::evaluate(FormatState* state, std::vector<std::string> namen, SimplyTypedMap* konfiguration,
                                 SimplyTypedMap* exportVariablen) {
  BaseFixation2::DataSetService service;
  if (!getDataSetService(state, service)) return;
  iface::IPrintDaten* daten = service->getPrintDaten();
  if (!daten) {
    oxa2::logError("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
    return;
  }

  // Comes after both early exits. The names are moved into the base call and must not be read
  // afterwards.
  BaseFixation2 basis;
  basis.evaluate(state, std::move(namen), konfiguration, exportVariablen);
  basis.exportNamenSteuerpflichtige(service, konfiguration, exportVariablen);
  basis.exportFinanzamtname(daten, exportVariablen);
  exportAbsender(basis, state, konfiguration, exportVariablen);

  const Anmeldung anmeldung = findeAnmeldung(*daten);
  // Both variables get the same code, 58 or 57, or an empty text if no kind was found.
  exportVariablen->setStringVariable(kExportUnterfallart, anmeldung.code);
  exportVariablen->setStringVariable(kExportAnmeldetyp, anmeldung.code);
  basis.exportiereAnmeldezeitraumMonatQuartalJahr(exportVariablen, kExportAnmeldungszeitraum, anmeldung.jahr,
                                                  anmeldung.zeitraum);
  basis.exportSteuernummer(daten->getDefinitionsdaten(), anmeldung.steuernummer, konfiguration, exportVariablen,
                           kExportSteuernummer);
  basis.exportAusgabedateiname(daten->getVorgangsdaten(), anmeldung.jahr, anmeldung.steuernummer, exportVariablen);
}

}  // namespace tamo::ustva
