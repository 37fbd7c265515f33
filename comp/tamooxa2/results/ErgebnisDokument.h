#pragma once

#include <stdexcept>
#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "comp/tamooxa2/results/VerarbeitungsErgebnis.h"
#include "host/api/IHostContext.h"
#include "host/api/IVorgangsdaten.h"

namespace tamo::oxa2 {

/// An incoming result document cannot be read.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The errors and hints that a document "TamoBearbeiteVorgang" lists; none for an empty text. Throws XmlError.
VerarbeitungsErgebnis readResult(const std::string& xml);

/// Lets the result keep only the records that writeResult can need. Each record holds a copy of its ticket, so without
/// this a long ticket and many findings take memory in proportion to their product.
void limitResult(iface::IHostContext* context, VerarbeitungsErgebnis& ergebnis);

/// The document "TamoBearbeiteVorgang" with the first errors and hints, as far as the request asks for them and the
/// host's settings allow. It says "Erfolg" when it lists nothing, unless errors were asked for and found.
std::string writeResult(iface::IHostContext* context, const iface::IVorgangsdaten* vorgangsdaten,
                        const VerarbeitungsErgebnis& ergebnis);

}  // namespace tamo::oxa2
