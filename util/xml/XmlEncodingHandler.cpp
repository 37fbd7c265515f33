/*
 * Checks the XML declaration as the parser reports it, and throws out of the callback to end the
 * parse.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

#include "util/Strings.h"

namespace tamo::util::xml {
namespace {

/// The parser is content with "1." and whatever follows; XML asks for digits.
void requireVersionNumber(std::u16string_view version) {
  constexpr std::u16string_view kMajor = u"1.";
  // "1.0" and "1.10" pass; "1." fails for its length, "1.x" for the letter.
  if (version.size() > kMajor.size() && version.find_first_not_of(u"0123456789", kMajor.size()) == version.npos) return;
  throw xercesc::SAXParseException(u"invalid XML version", nullptr, nullptr, 1, 1);
}

}  // namespace

void XmlEncodingHandler::XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*detected*/) {
  requireVersionNumber(version);
  const std::string declared = transcode(encoding);
  declared_ = !declared.empty();
  // With no expected encoding the declared one is noted only as a flag, and getEncoding keeps
  // returning the default.
  if (!declared_ || expectedEncoding_.empty()) return;
  documentEncoding_ = declared;
  if (compareNoCase(trim(declared), trim(expectedEncoding_)) != 0) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared + "\". Erwartetes Encoding ist \"" +
                                 expectedEncoding_ + '"');
  }
}

}  // namespace tamo::util::xml
