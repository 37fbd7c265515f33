#pragma once

#include <cstdint>
#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "comp/tamooxa2/print/DruckvorlageInfo.h"
#include "host/api/IHostContext.h"
#include "host/api/print/IPrintEngine.h"

namespace queltorules_30_0 {
class IQRValidator;
}

/// Every pointer is borrowed for the call. Null for a request, engine or template gives std::invalid_argument.
namespace tamo::oxa2::PrintUtils {

/// Has the engine write one PDF for each payload block, and stops at the first that fails. Answers the engine's code,
/// or GeneralError when there are no payloads or the engine lets a std::exception through.
int printNutzdaten(iface::IHostContext* context, iface::IVorgang* vorgang, print2::IPrintEngine* engine,
                   iface::IDefinitionsdatenService* definitionsdaten, const std::string* seitenbeschreibung,
                   rules::IQRValidator* validator, bool nurErsterBlock);

/// The template that the host's settings give as text or name as a file; without one, the zlib stream `eingebaut`
/// unpacked. False, with the reason logged, only when that stream cannot be unpacked.
bool getPageDescription(iface::IHostContext* context, const unsigned char* eingebaut, std::uint32_t laenge,
                        const DruckvorlageInfo* info, std::string& seitenbeschreibung);

}  // namespace tamo::oxa2::PrintUtils
