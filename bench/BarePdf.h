#pragma once

#include <string>

namespace tamo::bench {

/// The yardstick of printing: one A4 page of 50 lines, written with libharu alone. Throws std::runtime_error.
void writeBarePdf(const std::string& path);

}  // namespace tamo::bench
