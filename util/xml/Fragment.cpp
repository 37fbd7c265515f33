#include "util/xml/Fragment.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/Strings.h"

namespace tamo::util::xml {
namespace {

struct FragmentParser {
  FragmentParser() {
    parser.setSkipDTDValidation(true);
    parser.setErrorHandler(&throwOnFatalError);
  }

  XercesPlatform platform;
  xercesc::HandlerBase throwOnFatalError;
  xercesc::XercesDOMParser parser;
};

bool isPlainText(std::string_view bytes) {
  return std::ranges::none_of(bytes, [](char byte) { return byte == '<' || byte == '&' || byte == '\r' || byte == 0; });
}

/// An attribute's value may hold "]]>", which content must not. Without markup around it, ">" is safe to escape.
std::string asDocument(std::string_view bytes) {
  const bool hasMarkup = bytes.find('<') != std::string_view::npos;
  return "<r>" + (hasMarkup ? std::string(bytes) : replaceAll(bytes, ">", "&gt;")) + "</r>";
}

/// Child elements add nothing to a value, and a tree of many thousands of them is slow to build.
std::string_view beforeFirstElement(std::string_view bytes) {
  constexpr std::pair<std::string_view, std::string_view> kOtherMarkup[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  std::size_t position = bytes.find('<');
  while (position != std::string_view::npos) {
    const auto* markup = std::ranges::find_if(
        kOtherMarkup, [rest = bytes.substr(position)](const auto& ends) { return rest.starts_with(ends.first); });
    if (markup == std::end(kOtherMarkup)) break;
    position = bytes.find('<', bytes.find(markup->second, position + markup->first.size()));
  }
  return bytes.substr(0, position);
}

std::runtime_error resolutionError(std::string_view path, const std::string& detail, const XMLCh* message) {
  return std::runtime_error("Fehler beim Auflösen der XML-Daten von \"" + std::string(path) + "\" " + detail +
                            " Nachricht: \"" + StrX(message, true).str() + '"');
}

}  // namespace

std::string resolveFragment(std::string_view bytes, const Transcoder& transcoder, std::string_view path) {
  if (isPlainText(bytes)) return std::string(bytes);
  try {
    return parseFragmentText(bytes, transcoder);
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (const xercesc::XMLException& failure) {
    throw resolutionError(path, "(XMLException). Code: " + std::to_string(failure.getCode()), failure.getMessage());
  } catch (const xercesc::DOMException& failure) {
    throw resolutionError(path, "(DOMException). Code: " + std::to_string(failure.code), failure.getMessage());
  } catch (const xercesc::SAXParseException& failure) {
    const std::string place = "bei Zeile " + std::to_string(failure.getLineNumber()) + " Spalte " +
                              std::to_string(failure.getColumnNumber()) + '.';
    throw resolutionError(path, place, failure.getMessage());
  }
}

std::string parseFragmentText(std::string_view bytes, const Transcoder& transcoder) {
  static FragmentParser shared;
  const std::string document = asDocument(beforeFirstElement(bytes));
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "doc");
  source.setEncoding(transcoder.get().getEncodingName());
  shared.parser.parse(source);
  const std::u16string text = shared.parser.getDocument()->getDocumentElement()->getTextContent();
  shared.parser.resetDocumentPool();
  return transcoder.toBytes(text);
}

}  // namespace tamo::util::xml
