#pragma once

#include <string_view>

namespace tamo::test {

/// Whether the bytes, read as ISO-8859-15, are well-formed XML 1.0. The judge is Expat, which shares no code with the
/// plugin's parser.
bool isWellFormed(std::string_view document);

}  // namespace tamo::test
