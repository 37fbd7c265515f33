#include "util/xml/XmlEncodingHandler.h"

#include "util/Strings.h"

namespace tamo::util::xml {

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*detected*/) {
  const std::string declared = transcode(encoding);
  declared_ = !declared.empty();
  if (!declared_ || expectedEncoding_.empty()) return;
  documentEncoding_ = declared;
  if (compareNoCase(trim(declared), trim(expectedEncoding_)) != 0) {
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared + "\". Erwartetes Encoding ist \"" +
                                 expectedEncoding_ + '"');
  }
}

}  // namespace tamo::util::xml
