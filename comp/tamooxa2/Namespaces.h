#pragma once

namespace queltorules_30_0 {}
namespace tamo::plugin2::iface {}

// Short names for the frame's two neighbours.
namespace tamo {

namespace iface = plugin2::iface;
namespace rules = queltorules_30_0;

}  // namespace tamo
