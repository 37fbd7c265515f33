/*
 * Parses the text of a description into a tree of XmlElement and gives checked access to the
 * attributes. parseXml lets a Xerces SAX2 reader report to a TreeBuilder, which gathers the open
 * elements on a stack and moves each finished one into its parent. The layout readers then query
 * the tree, where an absent attribute and an invalid one are kept apart. Each element remembers
 * its line, so that errors found long after parsing can still name it.
 */
#include "host/print/description/XmlElement.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <new>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "host/print/PrintError.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XercesPlatform.h"

namespace tamo::print2 {
namespace {

using util::xml::StrX;
using xercesc::XMLUni;

/// Also bounds the recursion of all that walks the description.
constexpr std::size_t kDeepestLevel = 64;

[[noreturn]] void failAt(std::uint64_t line, const std::string& reason) {
  throw PrintError("template, line " + std::to_string(line) + ": " + reason);
}

// Serves a single parse. open_ holds the path from the document element to the current one, and
// finished elements hang below their parents. root_ is filled when the document element ends, so
// takeRoot() makes sense once, after the parse.
class TreeBuilder : public xercesc::DefaultHandler {
 public:
  XmlElement takeRoot() { return std::move(root_); }

  void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
  void startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
    failAt(line(), "a DTD is not allowed");
  }

  void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                    const xercesc::Attributes& attributes) override {
    // Tested before the element is added, so level 64 is accepted and level 65 is refused.
    if (open_.size() == kDeepestLevel) failAt(line(), "elements are nested too deeply");
    XmlElement& element = open_.emplace_back(XmlElement{text(name), line()});
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      element.attributes.emplace(text(attributes.getQName(i)), text(attributes.getValue(i)));
    }
  }

  void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*name*/) override {
    // The element has to leave the stack first, because only then is back() its parent. When
    // nothing is left, it was the document element.
    XmlElement element = std::move(open_.back());
    open_.pop_back();
    (open_.empty() ? root_ : open_.back().children.emplace_back()) = std::move(element);
  }

 private:
  static std::string text(const XMLCh* units) { return StrX(units, true).str(); }
  std::uint64_t line() const { return locator_ != nullptr ? locator_->getLineNumber() : 0; }

  const xercesc::Locator* locator_ = nullptr;
  std::vector<XmlElement> open_;
  XmlElement root_;
};

}  // namespace

const XmlElement& XmlElement::child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  if (found == children.end()) fail("<" + std::string(childName) + "> is missing");
  return *found;
}

const std::string* XmlElement::find(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? nullptr : &found->second;
}

const std::string& XmlElement::required(std::string_view attribute) const {
  const std::string* value = find(attribute);
  if (value == nullptr) fail(std::string(attribute) + " is missing");
  return *value;
}

bool XmlElement::flag(std::string_view attribute) const {
  const std::string* value = find(attribute);
  if (value == nullptr || *value == "false") return false;
  // Other spellings such as "1" or "TRUE" are errors and do not silently count as false.
  if (*value != "true") failValue(attribute);
  return true;
}

std::optional<float> XmlElement::number(std::string_view attribute, float lowest) const {
  const std::string* value = find(attribute);
  if (value == nullptr) return std::nullopt;
  const std::optional<float> result = parseNumber(*value, lowest);
  if (!result) failValue(attribute);
  return result;
}

void XmlElement::fail(const std::string& reason) const { failAt(line, '<' + name + ">: " + reason); }

void XmlElement::failValue(std::string_view attribute) const {
  // required() also supplies the text for the message; were the attribute absent, it would throw
  // for that reason instead.
  fail(std::string(attribute) + " cannot be \"" + required(attribute) + '"');
}

std::optional<float> parseNumber(std::string_view text, float lowest) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars ignores the locale and stops at the first character that does not fit, so "1,5" and
  // "12mm" fail the test for the end. It also accepts "nan" and "inf", but NaN fails every
  // comparison and infinity exceeds kLargestNumber.
  const bool valid = error == std::errc() && end == text.end() && value >= lowest && value <= kLargestNumber;
  return valid ? std::optional(value) : std::nullopt;
}

XmlElement parseXml(const std::string& text) {
  // The parser would take a NUL for the end of the text.
  if (text.find('\0') != std::string::npos) throw PrintError("template: the text holds a NUL byte");
  // Declared before the reader so that it is destroyed after it; Xerces objects must be gone
  // before the library is shut down.
  const util::xml::XercesPlatform platform;
  TreeBuilder builder;
  const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  // Names are then taken as written, with any prefix. The next features keep the parser from
  // loading schemas, DTDs or other entities from outside.
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
  reader->setFeature(XMLUni::fgXercesSchema, false);
  reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader->setContentHandler(&builder);
  // startDTD is a callback of the lexical handler, so without this registration a DTD would go
  // unnoticed.
  reader->setLexicalHandler(&builder);
  // The inherited fatalError throws the SAXParseException that is caught below.
  reader->setErrorHandler(&builder);
  try {
    reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "template"));
  } catch (const xercesc::OutOfMemoryException&) {
    // Lack of memory is no fault of the template, so it does not become a PrintError.
    throw std::bad_alloc();
  } catch (const xercesc::SAXParseException& failure) {
    failAt(failure.getLineNumber(), StrX(failure.getMessage(), true).str());
  } catch (const xercesc::XMLException& failure) {
    throw PrintError("template: " + StrX(failure.getMessage(), true).str());
  }
  return builder.takeRoot();
}

}  // namespace tamo::print2
