#pragma once

#include "comp/tamooxa2/EmbeddedFile.h"

namespace tamo::ustva {

// Defined by the build, from the files that CMakeLists.txt names.
extern const oxa2::EmbeddedFile kEnvelopeSchema;
extern const oxa2::EmbeddedFile kPayloadSchema;
extern const oxa2::EmbeddedFile kDruckvorlage;

}  // namespace tamo::ustva
