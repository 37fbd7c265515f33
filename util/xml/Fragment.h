#pragma once

#include <string>
#include <string_view>

#include "util/xml/Transcoding.h"

/// From the bytes of an element's content or an attribute's value to its text: character data and CDATA sections up
/// to the first child element, with references resolved. The result has the encoding of the bytes.
namespace tamo::util::xml {

/// Parses only what is not plain text. Throws a std::runtime_error that names the path.
std::string resolveFragment(std::string_view bytes, const Transcoder& transcoder, std::string_view path);

/// Always parses, with the one process-wide parser. Throws the parser library's exceptions.
std::string parseFragmentText(std::string_view bytes, const Transcoder& transcoder);

}  // namespace tamo::util::xml
