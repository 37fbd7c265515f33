#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IHostContext.h"

namespace tamo::oxa2::PrintUtils {

/// The full path of a block's PDF file. A relative name lies in the host's data directory. With several blocks the
/// ticket takes the place of every "%t", or else follows the base name after a "_".
///
/// Empty, with the reason logged, when the host fails or the ticket could lead to another directory.
std::string getPdfDateiname(iface::IHostContext* context, const std::string& name, const std::string& nutzdatenTicket,
                            bool mehrereBloecke);

}  // namespace tamo::oxa2::PrintUtils
