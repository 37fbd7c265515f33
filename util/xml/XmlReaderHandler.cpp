#include "util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/xml/TagScanner.h"

namespace tamo::util::xml {
namespace {

constexpr const XMLCh* kTooManyPrefixMappings = u"too many namespace declarations are in scope";

std::uint32_t byteOrderMarkLength(std::string_view document) {
  if (document.starts_with("\xEF\xBB\xBF")) return 3;
  return document.starts_with("\xFE\xFF") || document.starts_with("\xFF\xFE") ? 2 : 0;
}

constexpr std::string_view kDeclaration = "xmlns:";

/// Wherever the letters stand, a document that holds no more of them than the limit holds no crowded tag.
bool holdsManyDeclarations(std::string_view document) {
  std::size_t count = 0;
  for (auto at = document.find(kDeclaration); at != document.npos; at = document.find(kDeclaration, at + 1)) {
    if (++count > XmlReaderHandler::kMaxPrefixMappings) return true;
  }
  return false;
}

/// Whether the bytes before the letters of a declaration end another name, in place of white space. Beside ASCII,
/// version 1.1 takes U+0085 and U+2028 for white space, which end in 0x85 or in 0xE2 0x80 0xA8; every other byte from
/// 0x80 belongs to a name or is a fault that ends the parse there.
bool endsName(std::string_view before) {
  const auto c = static_cast<unsigned char>(before.back());
  if (c >= 0x80) return c != 0x85 && !before.ends_with("\xE2\x80\xA8");
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_' || c == ':';
}

bool opensOrClosesValueOrTag(char c) { return c == '<' || c == '>' || c == '"' || c == '\''; }

/// Where the text that ends a section stops; npos when it is missing.
std::size_t skipPast(std::string_view document, std::size_t at, std::string_view end) {
  const std::size_t found = document.find(end, at);
  return found == document.npos ? found : found + end.size();
}

/// The declarations among attribute names. A declaration does not continue another name, though it may follow a
/// value without a blank.
std::size_t countDeclarations(std::string_view names) {
  std::size_t count = 0;
  for (auto name = names.find(kDeclaration); name != names.npos; name = names.find(kDeclaration, name + 1)) {
    if (name == 0 || !endsName(names.substr(0, name))) ++count;
  }
  return count;
}

struct TagScan {
  std::size_t end;  // at the '>' that closes the tag, at a '<' that faults it, or npos
  bool crowded;
};

/// Scans a start tag from behind its '<'. A quote opens a value, and only '>' outside values closes the tag.
TagScan scanStartTag(std::string_view document, std::size_t at) {
  std::size_t count = 0;
  while (at < document.size()) {
    const auto next = std::find_if(document.begin() + at, document.end(), opensOrClosesValueOrTag);
    const std::size_t stop = next == document.end() ? document.npos : next - document.begin();
    count += countDeclarations(document.substr(at, stop - at));
    if (count > XmlReaderHandler::kMaxPrefixMappings) return {stop, true};
    if (stop == document.npos || (document[stop] != '"' && document[stop] != '\'')) return {stop, false};
    at = skipPast(document, stop + 1, document.substr(stop, 1));
  }
  return {at, false};
}

/// What begins behind a '<' and is passed over whole, with the text that ends it.
constexpr std::pair<std::string_view, std::string_view> kPassedOver[] = {
    {"!--", "-->"}, {"![CDATA[", "]]>"}, {"?", "?>"}};

/// Where the first start tag begins that holds more declarations than the limit by itself; npos when none does. The
/// parser would spend quadratic time on it before it reports any of them. Text, comments, CDATA sections, processing
/// instructions, end tags and attribute values are passed over, so that only the names of attributes are counted. A
/// '<' inside a tag is a fault of the document, and counting starts over with it.
std::size_t findCrowdedTag(std::string_view document) {
  if (!holdsManyDeclarations(document)) return document.npos;
  for (std::size_t at = document.find('<'); at < document.size(); at = document.find('<', at)) {
    const std::size_t tag = at++;
    const std::string_view rest = document.substr(at);
    const auto section = std::ranges::find_if(kPassedOver, [rest](const auto& s) { return rest.starts_with(s.first); });
    if (section != std::end(kPassedOver)) {
      at = skipPast(document, at + section->first.size(), section->second);
    } else if (!rest.starts_with('!') && !rest.starts_with('/')) {
      const auto [end, crowded] = scanStartTag(document, at);
      if (crowded) return tag;
      at = end;
    }
  }
  return document.npos;
}

/// Paths are 8-bit text, so a name that has no such form ends the parse with the transcoder's error.
void requireTranscodableNames(const XMLCh* element, const xercesc::Attributes& attributes) {
  transcode(element);
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) transcode(attributes.getLocalName(i));
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(ParserState& state, ResultStore& store, const QueryNode& root,
                                   std::string_view stopPath, TransformationRegistry& registry, std::string* output)
    : state_(state),
      document_(store.document),
      firstParsedByte_(byteOrderMarkLength(document_)),
      recorder_(root, matcher_, store),
      stopPath_(matcher_.add(parsePath(stopPath))) {
  if (output != nullptr && !registry.getEntries().empty()) {
    copy_.emplace(document_, registry, matcher_, *output, state_.copied);
  }
  for (const OpenElement& element : state_.open.elements()) {
    matcher_.enter(PathStep::Element, element.name, element.position);
    namespacesInScope_ = element.namespaces;
  }
}

void XmlReaderHandler::parseContent() {
  if (!state_.crowdedTag) state_.crowdedTag = findCrowdedTag(document_);
  const std::size_t crowdedTag = *state_.crowdedTag;
  while (state_.moreToParse && !done_) {
    offsetBeforeStep_ = offset();
    state_.moreToParse = false;  // and so it stays when the step throws
    if (offsetBeforeStep_ >= crowdedTag) reject(kTooManyPrefixMappings);
    state_.moreToParse = state_.reader->parseNext(state_.token);
  }
  if (copy_) copy_->copyRest();
}

// The parser calls this before it reads either subset.
void XmlReaderHandler::startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
  reject(u"a DTD is not allowed");
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
  if (++state_.prefixMappings > kMaxPrefixMappings) reject(kTooManyPrefixMappings);
  if (skipsChildren()) return;
  state_.namespaces.push_back({StrX(prefix, true).str(), StrX(uri, true).str(), namespacesInScope_});
  namespacesInScope_ = static_cast<std::uint32_t>(state_.namespaces.size() - 1);
}

void XmlReaderHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                                    const xercesc::Attributes& attributes) {
  if (state_.open.elements().size() + skippedDepth_ >= kMaxDepth) reject(u"elements are nested too deeply");
  if (state_.mayHoldForeignNames) requireTranscodableNames(localName, attributes);
  if (skipsChildren()) {
    ++skippedDepth_;
    return;
  }
  const OpenElement& element = state_.open.push(localName, {offsetBeforeStep_, offset()}, namespacesInScope_);
  matcher_.enter(PathStep::Element, element.name, element.position);
  if (std::ranges::binary_search(matcher_.matches(), stopPath_)) {
    done_ = true;
  } else if (attributes.getLength() > 0 && matcher_.expectsAttributes()) {
    recordAttributes(element, attributes);
  }
}

void XmlReaderHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/) {
  if (skippedDepth_ > 0) {
    --skippedDepth_;
    return;
  }
  const std::vector<OpenElement>& open = state_.open.elements();
  if (const auto paths = matcher_.matches(); !paths.empty()) {
    const ByteRange startTag = open.back().startTag;
    const Location location{.content = {startTag.end, std::max(startTag.end, offsetBeforeStep_)},
                            .element = {startTag.begin, offset()},
                            .namespaces = open.back().namespaces};
    done_ |= recorder_.record(paths, location);
    if (copy_) copy_->transform(paths, location);
  }
  matcher_.leave();
  state_.open.pop();
  namespacesInScope_ = open.empty() ? kNoIndex : open.back().namespaces;
}

// Behind the root element the parser takes a null character for the end of its input.
void XmlReaderHandler::endDocument() {
  if (offset() < document_.size()) reject(u"invalid character 0x0");
}

/// How far the parser has read; never beyond the document.
std::uint32_t XmlReaderHandler::offset() const {
  return static_cast<std::uint32_t>(
      std::min<XMLFilePos>(firstParsedByte_ + state_.reader->getSrcOffset(), document_.size()));
}

// The parser reports namespace declarations as attributes too, so both walks keep in step.
void XmlReaderHandler::recordAttributes(const OpenElement& element, const xercesc::Attributes& attributes) {
  TagScanner tag(document_, element.startTag);
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    const Location location{.content = tag.nextValue(), .element = {}, .namespaces = element.namespaces};
    matcher_.enter(PathStep::Attribute, attributes.getLocalName(i), PathStep::kAnyPosition);
    done_ |= recorder_.record(matcher_.matches(), location);
    matcher_.leave();
  }
}

void XmlReaderHandler::reject(const XMLCh* reason) const { throw xercesc::SAXParseException(reason, *state_.locator); }

}  // namespace tamo::util::xml
