#include "util/xml/XmlEncodingHandler.h"

#include <cstdint>

#include "util/Strings.h"
#include "util/xml/TagScanner.h"

namespace tamo::util::xml {

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*detected*/) {
  const std::string declared = transcode(encoding);
  declared_ = !declared.empty();
  if (!declared_ || expectedEncoding_.empty()) return;
  documentEncoding_ = declared;
  if (!isExpected(declared)) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared + "\". Erwartetes Encoding ist \"" +
                                 expectedEncoding_ + '"');
  }
}

std::optional<std::string> XmlEncodingHandler::withTrimmedDeclaration(std::string_view document) const {
  const std::size_t end = document.starts_with("<?xml") ? document.find('>') : std::string_view::npos;
  if (end == std::string_view::npos || expectedEncoding_.empty()) return std::nullopt;
  TagScanner declaration(document, {0, static_cast<std::uint32_t>(end)});
  declaration.nextValue();  // the version
  const ByteRange range = declaration.nextValue();
  const std::string_view written = range.in(document);
  const std::string name = trim(written);
  if (name == written || !isExpected(name)) return std::nullopt;

  std::string copy(document);
  copy.replace(range.begin, written.size() + 1, padRight(name + document[range.end], written.size() + 1, ' '));
  return copy;
}

bool XmlEncodingHandler::isExpected(std::string_view encoding) const {
  return compareNoCase(trim(encoding), trim(expectedEncoding_)) == 0;
}

}  // namespace tamo::util::xml
