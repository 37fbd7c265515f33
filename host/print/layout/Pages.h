#pragma once

#include <string>

#include "host/print/layout/Content.h"

namespace tamo::print2 {

/// Breaks the content into pages and returns the PDF file's bytes. With `firstPageOnly` the others are counted, but
/// left out. Throws PrintError.
std::string renderPages(const Content& content, bool firstPageOnly);

}  // namespace tamo::print2
