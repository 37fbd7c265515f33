#include "rules/xml/NutzdatenParser.h"

#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace queltorules_30_0 {
namespace {

using xercesc::XMLUni;

/// A parser remembers every element name it has met, so it is replaced after this many bytes.
constexpr std::size_t kBytesJeParser = std::size_t{256} * 1024;

std::unique_ptr<xercesc::SAX2XMLReader> erzeugeSax() {
  std::unique_ptr<xercesc::SAX2XMLReader> sax(xercesc::XMLReaderFactory::createXMLReader());
  // This scanner knows no XML Schema: it follows no xsi:schemaLocation and takes half the time of the default one.
  sax->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgDGXMLScanner));
  sax->setFeature(XMLUni::fgSAX2CoreValidation, false);
  sax->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  sax->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  sax->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  return sax;
}

}  // namespace

xercesc::XMLTranscoder& NutzdatenParser::getTranscoder() {
  if (!transcoder_) transcoder_ = erzeugeTranscoder();
  return *transcoder_;
}

std::optional<std::string> NutzdatenParser::parse(std::string_view xml, xercesc::DefaultHandler& handler,
                                                  const XMLCh* systemId, const XMLCh* encoding) {
  try {
    sendeEreignisse(xml, handler, systemId, encoding);
    return std::nullopt;
  } catch (const xercesc::XMLException& fehler) {
    return transcodiere(fehler.getMessage(), getTranscoder());
  } catch (const xercesc::SAXException& fehler) {
    return transcodiere(fehler.getMessage(), getTranscoder());
  } catch (...) {
    return "Unexpected Exception\n";
  }
}

void NutzdatenParser::sendeEreignisse(std::string_view xml, xercesc::DefaultHandler& handler, const XMLCh* systemId,
                                      const XMLCh* encoding) {
  // The parser is taken out for the parse, so a failure disposes of it.
  if (!sax_) gelesen_ = 0;
  auto sax = sax_ ? std::move(sax_) : erzeugeSax();
  sax->setContentHandler(&handler);
  sax->setErrorHandler(&handler);
  sax->setLexicalHandler(&handler);

  xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), systemId);
  quelle.setCopyBufToStream(false);
  if (encoding) quelle.setEncoding(encoding);
  sax->parse(quelle);

  // After an XML 1.1 text a parser would read an undeclared one by the rules of 1.1.
  gelesen_ += xml.size();
  if (gelesen_ < kBytesJeParser && xml.starts_with(R"(<?xml version="1.0")")) sax_ = std::move(sax);
}

}  // namespace queltorules_30_0
