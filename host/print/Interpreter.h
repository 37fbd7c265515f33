#pragma once

#include "host/api/print/FormatState.h"
#include "host/print/AllocatorRegistry.h"
#include "host/print/description/PageDescription.h"
#include "host/print/layout/Content.h"

namespace tamo::print2 {

/// Runs the description over the block in the state's data-set service, calling the plugin back as IPrintEngine
/// describes. Throws PrintError, and whatever the plugin's classes throw.
Content interpret(const PageDescription& description, const AllocatorRegistry& classes, FormatState& state);

}  // namespace tamo::print2
