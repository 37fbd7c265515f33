#pragma once

#include <cstddef>
#include <string>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "rules/xml/IXMLReader.h"

namespace tamo::oxa2 {

/// Reads the content of one "Nutzdaten" element into the block and answers a ResultCode. `nutzdatenIdx`, the block's
/// position from 1, is only logged. After a failure the block keeps what was read until then.
int readXml(const char* daten, std::size_t laenge, int nutzdatenIdx, const rules::IXMLReader* reader,
            const std::string& readerParameter, OXADaten* block);

}  // namespace tamo::oxa2
