#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules/xml/ElementPfad.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/Transcodierung.h"

namespace queltorules_30_0 {

/// What reading either form of a payload has in common: the path of open elements, the text of a leaf, the Zusatzdaten
/// section, the parser's errors and the limits on a document. A handler serves one read and owns none of its arguments.
class NutzdatenHandler : public xercesc::DefaultHandler {
 public:
  void startElement(const XMLCh* uri, const XMLCh* lokalerName, const XMLCh* name,
                    const xercesc::Attributes& attribute) final;
  void characters(const XMLCh* zeichen, XMLSize_t laenge) final;
  void endElement(const XMLCh* uri, const XMLCh* lokalerName, const XMLCh* name) final;
  /// Ends the parse before anything in the DTD is read.
  void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) final;

  void warning(const xercesc::SAXParseException& fehler) final;
  void error(const xercesc::SAXParseException& fehler) final;
  [[noreturn]] void fatalError(const xercesc::SAXParseException& fehler) final;

 protected:
  struct StartTag {
    const XMLCh* uri;
    const XMLCh* lokalerName;
    const XMLCh* name;
    const xercesc::Attributes& attribute;
    bool istWurzel;
  };

  NutzdatenHandler(const XMLReaderErgebnis& ergebnis, ILogger& logger, std::vector<XMLReaderFehler>& fehler,
                   xercesc::XMLTranscoder& transcoder);

  /// Sees every start tag first. False keeps a root element out of the path.
  virtual bool pruefeStartTag(const StartTag& /*tag*/) { return true; }
  /// An element outside the Zusatzdaten section starts; it must be entered with oeffne.
  virtual void betritt(const StartTag& tag) = 0;
  /// The innermost element of the path ends and had no child element.
  virtual void nimmBlatt(const XMLCh* lokalerName, const std::string& wert) = 0;
  virtual void zusatzdatenUmgeschaltet(bool /*offen*/) {}
  virtual void zusatzdatumGelesen(const std::string& /*name*/, const std::string& /*wert*/) {}

  void oeffne(std::string_view schritt);
  void schliesse() { pfad_.schliesse(); }
  const ElementPfad& pfad() const { return pfad_; }

  /// Logs the line as an error and appends the record.
  void melde(const std::string& zeile, XMLReaderFehler fehler);
  /// Ends the parse as an ill-formed text does.
  [[noreturn]] void brichAb(const std::string& meldung);

  std::string text(const XMLCh* zeichen) const { return transcodiere(zeichen, transcoder_); }
  const XMLReaderErgebnis& ergebnis() const { return ergebnis_; }
  ILogger& logger() const { return logger_; }

 private:
  void beendeBlatt(const XMLCh* lokalerName);

  XMLReaderErgebnis ergebnis_;
  ILogger& logger_;
  std::vector<XMLReaderFehler>& fehler_;
  xercesc::XMLTranscoder& transcoder_;

  ElementPfad pfad_;
  std::size_t pfadlaengen_ = 0;  // of every element and attribute that has entered the path
  int tiefe_ = 0;
  bool offenesBlatt_ = false;  // no child element has started in the current element
  std::u16string inhalt_;
  int zusatzdatenTiefe_ = 0;  // of the open section's element; 0 outside a section
  std::string zusatzdatenName_;
};

}  // namespace queltorules_30_0
