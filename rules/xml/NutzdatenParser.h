#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "rules/xml/Transcodierung.h"
#include "rules/xml/XmlPlattform.h"

namespace queltorules_30_0 {

/// The parser and transcoder that a payload reader keeps from one read to the next.
class NutzdatenParser {
 public:
  explicit NutzdatenParser(const char* locale = xercesc::XMLUni::fgXercescDefaultLocale) : plattform_(locale) {}

  /// Made on first use.
  xercesc::XMLTranscoder& getTranscoder();

  /// Sends the text's events to the handler and answers the message of what ended the parse early, if anything did.
  /// An encoding overrides the text's XML declaration.
  std::optional<std::string> parse(std::string_view xml, xercesc::DefaultHandler& handler, const XMLCh* systemId,
                                   const XMLCh* encoding = nullptr);

 private:
  void sendeEreignisse(std::string_view xml, xercesc::DefaultHandler& handler, const XMLCh* systemId,
                       const XMLCh* encoding);

  XmlPlattform plattform_;
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
  std::unique_ptr<xercesc::SAX2XMLReader> sax_;
  std::size_t gelesen_ = 0;  // bytes that sax_ has parsed
};

}  // namespace queltorules_30_0
