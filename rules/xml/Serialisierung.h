#pragma once

#include <string>

#include "rules/xml/InstanceNode.h"
#include "rules/xml/Transcodierung.h"

namespace queltorules_30_0 {

/// The root's descendants as indented ISO-8859-15 text without XML declaration. An occurrence that is missing ahead
/// of a later one becomes an empty element. std::invalid_argument for a name or value that XML cannot carry.
std::string serialisiere(const InstanceNode& wurzel, xercesc::XMLTranscoder& transcoder);

}  // namespace queltorules_30_0
