// The building blocks other than the senders.

#include <string_view>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "comp/tamooxa2/host/Finanzamtsdaten.h"
#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/fixations/BaseFixation2.h"
#include "comp/tamooxa2/print/fixations/ExportVariablen.h"
#include "comp/tamooxa2/print/fixations/Feldleser.h"
#include "util/Conversion.h"
#include "util/Strings.h"

namespace tamo::print2::businesslogic {
namespace {

// Indexed by month number minus one, so the order matters.
constexpr const char* kMonatsnamen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Also assumed when no period is given.
constexpr int kKalenderjahr = 19;
// The quarters follow on from here: 41 to 44 stand for the first to the fourth.
constexpr int kErstesQuartal = 41;

// Holds the whole text, or "-" when the text is split into the variables ".1", ".2" and so on
// below this name.
constexpr const char* kExportBeschreibung = "export.block103031.beschreibung";

// Turns the period code into words: "3" gives "März", "19" or an empty text "Kalenderjahr", and
// "42" gives 42 - 41 + 1, so "2. Kalendervierteljahr". Other codes are logged and give an empty
// text.
std::string zeitraumName(const std::string& zeitraum) {
  const int nummer = zeitraum.empty() ? kKalenderjahr : util::fromString<int>(zeitraum);
  if (nummer >= 1 && nummer <= 12) return kMonatsnamen[nummer - 1];
  if (nummer == kKalenderjahr) return "Kalenderjahr";
  if (nummer >= kErstesQuartal && nummer < kErstesQuartal + 4) {
    return util::toString(nummer - kErstesQuartal + 1) + ". Kalendervierteljahr";
  }
  oxa2::logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum, " - wird ignoriert");
  return {};
}

// Splits at each full stop followed by a blank. "Eins. Zwei. Drei" fills .1 with "Eins.", .2 with
// "Zwei." and .3 with "Drei". An abbreviation followed by a blank splits the text as well.
void exportSatzweise(std::string_view text, SimplyTypedMap& exportVariablen) {
  for (int satz = 1;; ++satz) {
    const auto punkt = text.find(". ");
    const std::string variable = std::string(kExportBeschreibung) + "." + util::toString(satz);
    // With the stop found at position 4 in "Eins. Zwei", the first 5 characters are kept, so the
    // stop stays with its sentence. The last piece is taken whole, and an empty text still writes
    // an empty .1.
    exportVariablen.setStringVariable(variable, punkt == text.npos ? text : text.substr(0, punkt + 1));
    if (punkt == text.npos) break;
    // Skips the stop and the blank, so the next sentence starts without one.
    text.remove_prefix(punkt + 2);
  }
  // The plain variable gets a placeholder in place of the text, which now stands in the numbered
  // ones.
  exportVariablen.setStringVariable(kExportBeschreibung, "-");
}

/// Empty when the recipient is no tax office, or the host does not know its name.
std::string finanzamtname(const oxa2::OXADaten& block, const iface::IDefinitionsdatenService* definitionen) {
  oxa2::Finanzamtsdaten amt;
  if (block.getEmpfaengerId() != oxa2::kEmpfaengerFinanzamt || !definitionen) return {};
  // Any result other than 0 counts as a failed lookup. The empty name makes exportFinanzamtname
  // fall back to the number.
  if (definitionen->getFinanzamtsdaten(block.getEmpfaenger(), amt, 0) != 0) return {};
  return amt.getNameZusatz().empty() ? amt.getName() : amt.getName() + " " + amt.getNameZusatz();
}

}  // namespace

// Converts the number to the form used by the federal state and writes it behind the configured
// prefix. On failure the variable is left as it was and the result is false.
bool BaseFixation2::exportSteuernummer(iface::IDefinitionsdatenService* definitionsdaten,
                                       const std::string& steuernummer, SimplyTypedMap* konfiguration,
                                       SimplyTypedMap* exportVariablen, const std::string& variable) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportSteuernummer");
  std::string landesform;
  // The null test must come first, as the conversion is called through the same pointer; 0 means
  // success.
  if (!definitionsdaten || definitionsdaten->konvertiereSteuernummer(steuernummer, landesform) != 0) {
    oxa2::logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
    return false;
  }
  const std::string praefix = konfiguration->getStringVariable("prefix.steuernummer").value_or("");
  exportVariablen->setStringVariable(variable, praefix + landesform);
  return true;
}

// Joins period and year with a blank: "41" and "2024" give "1. Kalendervierteljahr 2024". The
// result is true in every case, so it does not tell whether the period was recognised.
bool BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* exportVariablen,
                                                              const std::string& variable, const std::string& jahr,
                                                              const std::string& zeitraum) {
  const oxa2::TraceScope trace(iface::Trace,
                               "tamo::print2::businesslogic::BaseFixation2::exportiereAnmeldezeitraumMonatQuartalJahr");
  exportVariablen->setStringVariable(variable, zeitraumName(zeitraum) + " " + jahr);
  return true;
}

// The text parameters and linie are names of configuration entries, not the texts themselves.
// nurBeschreibung chooses between the pairs ohneLinie and mitLinie, ersteVariante the first or
// second of the pair. A missing entry yields an empty text.
void BaseFixation2::exportUnterschriftenbereich(bool nurBeschreibung, bool ersteVariante, const std::string& ohneLinie1,
                                                const std::string& ohneLinie2, const std::string& mitLinie1,
                                                const std::string& mitLinie2, const std::string& linie,
                                                SimplyTypedMap* konfiguration, SimplyTypedMap* exportVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportUnterschriftenbereich");
  const auto eintrag = [&](const std::string& name) { return konfiguration->getStringVariable(name).value_or(""); };
  // The case with a signature line: description and line are both set, and the text is not split
  // whatever the document type.
  if (!nurBeschreibung) {
    exportVariablen->setStringVariable(kExportBeschreibung, eintrag(ersteVariante ? mitLinie1 : mitLinie2));
    exportVariablen->setStringVariable("export.block1030.unterschriftlinie", eintrag(linie));
    return;
  }
  const std::string beschreibung = eintrag(ersteVariante ? ohneLinie1 : ohneLinie2);
  // The document type must be in the map before this call. If it is missing, neither comparison
  // holds and the description is written in one piece.
  const auto dokumentTyp = exportVariablen->getStringVariable(kExportDokumentTyp);
  if (dokumentTyp == kDokumentFzd || dokumentTyp == kDokumentKeeu) {
    exportSatzweise(beschreibung, *exportVariablen);
  } else {
    exportVariablen->setStringVariable(kExportBeschreibung, beschreibung);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides share this signature
void BaseFixation2::exportNamenSteuerpflichtige(DataSetService service, SimplyTypedMap* konfiguration,
                                                SimplyTypedMap* exportVariablen) {
  const oxa2::TraceScope trace(iface::Trace, "tamo::print2::businesslogic::BaseFixation2::exportNamenSteuerpflichtige");
  const auto eintrag = [&](std::string_view name) { return konfiguration->getStringVariable(name).value_or(""); };
  // The configuration supplies the ids of the name fields, not the names.
  const std::string nachname = eintrag("feldid.stpfl1.nachname");
  const std::string vorname = eintrag("feldid.stpfl1.vorname");
  // With neither id configured there is nothing to export, and that is not an error.
  if (nachname.empty() && vorname.empty()) return;

  if (service) {
    const Feldleser felder(*service);
    const std::string erste = util::trim(felder.text(nachname) + felder.text(vorname, " "));
    // Each part brings its own leading blank, so " und" can be put directly in front: "Muster
    // Anna" and " Muster Max" give "Muster Anna und Muster Max".
    const std::string zweite =
        felder.text(eintrag("feldid.stpfl2.nachname"), " ") + felder.text(eintrag("feldid.stpfl2.vorname"), " ");
    // The second name is exported together with a first one, not on its own.
    if (!erste.empty()) {
      exportVariablen->setStringVariable("export.steuernamen",
                                         zweite.empty() ? erste : util::trim(erste + " und" + zweite));
      return;
    }
  }
  // Reached without a service or without a name for the first person. The message shows the field
  // ids and is left out if the configuration marks the name as optional.
  if (eintrag("stpfl.name.optional") != kJa) {
    oxa2::logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname, "< oder >", vorname,
                   "< muss im Nutzdatensatz vorhanden sein.");
  }
}

void BaseFixation2::exportFinanzamtname(IPrintDaten* daten, SimplyTypedMap* exportVariablen) {
  if (!daten) {
    oxa2::logError("Steuerfall ist nicht gesetzt!");
    return;
  }
  // The cast gives null both for a missing block and for one of another type, so one test covers
  // both.
  const auto* block = dynamic_cast<const oxa2::OXADaten*>(daten->getNutzdatenblock());
  if (!block) {
    oxa2::logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
    return;
  }
  std::string name = finanzamtname(*block, daten->getDefinitionsdaten());
  // The recipient's number stands in for the name, so the variable is set whenever the block could
  // be read.
  if (name.empty()) {
    name = block->getEmpfaenger();
    oxa2::logError("Kann Namen fuer Finanzamt mit Nr=", name, " nicht ermitteln - vermerke Nummer");
  }
  exportVariablen->setStringVariable("export.meta.finanzamtname", name);
}

void BaseFixation2::exportAusgabedateiname(iface::IVorgangsdaten* vorgangsdaten, const std::string& anfang,
                                           const std::string& ende, SimplyTypedMap* exportVariablen) {
  const auto& vorgang = pruefeVorgangsdaten(vorgangsdaten);
  // A preview gets its own ending, which keeps its file name apart from the final printout: "A_",
  // "17" and "_B" give "A_17_B_Preview.pdf" instead of "A_17_B.pdf".
  const char* endung = vorgang.istVorschau() ? "_Preview.pdf" : ".pdf";
  exportVariablen->setStringVariable("tamoprint.output.filename",
                                     anfang + vorgang.getDateinamensteil() + ende + endung);
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exportVariablen) {
  exportVariablen->setStringVariable(kExportUnterfallart, unterfallart);
}

}  // namespace tamo::print2::businesslogic
