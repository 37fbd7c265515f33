#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"

namespace tamo::util::xml {

class WrongEncodingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Compares the encoding in the XML declaration with the expected one, if there are both. Neither case nor white space
/// around a name matters here, though the parser lets no white space between the quotes get this far.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
 public:
  explicit XmlEncodingHandler(std::string_view expectedEncoding) : expectedEncoding_(expectedEncoding) {}

  /// Throws WrongEncodingException, and a SAXParseException for a version that is no number.
  void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone, const XMLCh* detected) override;

  /// The default encoding, unless an expected one has been declared.
  const std::string& getEncoding() const { return documentEncoding_; }
  bool hasDeclaredEncoding() const { return declared_; }

 private:
  std::string expectedEncoding_;
  std::string documentEncoding_ = defaultEncoding();
  bool declared_ = false;
};

}  // namespace tamo::util::xml
