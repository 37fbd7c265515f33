#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IHostContext.h"
#include "host/api/IVorgang.h"
#include "rules/xml/IXMLReader.h"

namespace tamo::oxa2 {

/// Reads the request's envelope and answers a ResultCode. Only when every block could be read does the request
/// receive an OXANutzdatenListe. Without a reader the payloads are read as Q-XML.
int readNutzdaten(iface::IHostContext* context, iface::IVorgang* vorgang, const std::string& readerParameter,
                  const rules::IXMLReader* reader);

}  // namespace tamo::oxa2
