#pragma once

namespace tamo::plugin2::iface {}

namespace tamo::host {

namespace iface = plugin2::iface;

}  // namespace tamo::host
