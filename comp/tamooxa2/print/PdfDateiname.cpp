/*
 * Builds the path of a PDF file from the configured name, the host's data directory and, with
 * several blocks, the ticket. The name is made absolute first and the ticket is put in last, after
 * it has been checked.
 */
#include "comp/tamooxa2/print/PdfDateiname.h"

#include <algorithm>

#include "comp/tamooxa2/host/HostObjects.h"
#include "comp/tamooxa2/logging/Log.h"
#include "util/Strings.h"

namespace tamo::oxa2::PrintUtils {
namespace {

constexpr const char* kTicketPlatzhalter = "%t";

// The parameter must be unsigned: as a signed char, a byte such as 0xE4 would be negative and
// count as below 0x20.
bool istSteuerzeichen(unsigned char zeichen) { return zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0); }

/// The ticket comes from the filing, which must not choose the directory.
bool pruefeTicket(std::string ticket) {
  if (ticket != "." && ticket != ".." && ticket.find_first_of("/\\") == std::string::npos &&
      std::ranges::none_of(ticket, istSteuerzeichen)) {
    return true;
  }
  // Changes only the local copy, so that control characters do not reach the log.
  std::ranges::replace_if(ticket, istSteuerzeichen, '?');
  logError("Das Nutzdatenticket \"", ticket, "\" kann nicht Teil eines Dateinamens sein");
  return false;
}

bool fuegeTicketEin(iface::IDateipfad& pfad, const std::string& ticket) {
  if (!pruefeTicket(ticket)) return false;
  // With ticket "A1", "/out/%t.pdf" becomes "/out/A1.pdf". The search covers the whole path,
  // directories included.
  if (const std::string text = pfad.getPfad(); text.find(kTicketPlatzhalter) != std::string::npos) {
    pfad.setPfad(util::replaceAll(text, kTicketPlatzhalter, ticket));
    return true;
  }
  std::string verzeichnis;
  std::string basisname;
  std::string endung;
  if (!pfad.zerlege(verzeichnis, basisname, endung)) {
    logError("Kann Namen der Ausgabedatei fuer den Druck nicht bestimmen: Zerlegung in Pfadbestandteile schlaegt fehl");
    return false;
  }
  pfad.setPfad(verzeichnis);
  // Without a placeholder, base name "steuer" and ticket "A1" give "steuer_A1", so each ticket has
  // its own file.
  pfad.setDateiname(basisname + '_' + ticket, endung);
  return true;
}

}  // namespace

std::string getPdfDateiname(iface::IHostContext* context, const std::string& name, const std::string& nutzdatenTicket,
                            bool mehrereBloecke) {
  const auto einstellungen = requireEinstellungen(context);
  if (!einstellungen) return {};
  std::string datenverzeichnis;
  if (einstellungen->getPath(iface::setting::kDataDir, datenverzeichnis) != 0) {
    logError("Fehler beim Auslesen der Eigenschaft \"basis.data_dir\"");
    return {};
  }

  const auto pfad =
      requireHostObject<iface::IDateipfad>(context, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden",
                                           "Kann Dateipfad-Objekt nicht instanziieren");
  if (!pfad) return {};
  pfad->setPfad(name);
  if (!pfad->istAbsolut()) {
    pfad->setPfad(datenverzeichnis);
    pfad->setPfad(pfad->verbinde(name));
  }
  // A single block keeps its name as it is, even with a "%t" in it, and its ticket is not checked.
  if (mehrereBloecke && !fuegeTicketEin(*pfad, nutzdatenTicket)) return {};
  return pfad->getPfad();
}

}  // namespace tamo::oxa2::PrintUtils
