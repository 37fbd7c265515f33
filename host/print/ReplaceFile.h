#pragma once

#include <string>
#include <string_view>

namespace tamo::print2 {

/// Writes the bytes under a temporary name beside the file and renames that, so the file is either whole or as it was.
/// An older file's permissions are kept, and a link to it is followed. Throws PrintError.
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace tamo::print2
