#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/MatchRecorder.h"
#include "util/xml/ParserState.h"
#include "util/xml/PathMatcher.h"
#include "util/xml/TransformedCopy.h"

namespace tamo::util::xml {

/// Ends a parse with the error ReadResult::HandlerFailure.
class XmlReaderHandlerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Drives the parser for one call, and turns its events into matches and a transformed copy.
class XmlReaderHandler : public xercesc::DefaultHandler {
 public:
  static constexpr std::size_t kMaxDepth = 256;

  /// The parser searches all declarations in scope for every name that it reads.
  static constexpr std::size_t kMaxPrefixMappings = 1024;

  /// The store names the document and receives the matches. With a null output nothing is transformed.
  XmlReaderHandler(ParserState& state, ResultStore& store, const QueryNode& root, std::string_view stopPath,
                   TransformationRegistry& registry, std::string* output);

  /// Parses until the document ends or the query is done. Throws the parser library's exceptions.
  void parseContent();

  void setDocumentLocator(const xercesc::Locator* locator) override { state_.locator = locator; }
  void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
  void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
  void endPrefixMapping(const XMLCh* /*prefix*/) override { --state_.prefixMappings; }
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
  void endDocument() override;
  void fatalError(const xercesc::SAXParseException& failure) override { throw failure; }

 private:
  bool skipsChildren() const { return skippedDepth_ > 0 || (!state_.resumable && !matcher_.expectsMore()); }
  std::uint32_t offset() const;
  void recordAttributes(const OpenElement& element, const xercesc::Attributes& attributes);
  [[noreturn]] void reject(const XMLCh* reason) const;

  ParserState& state_;
  std::string_view document_;
  std::uint32_t firstParsedByte_;  ///< the parser does not count a byte-order mark
  PathMatcher matcher_;
  MatchRecorder recorder_;
  PathMatcher::PathId stopPath_;
  std::optional<TransformedCopy> copy_;

  std::uint32_t offsetBeforeStep_ = 0;
  std::uint32_t namespacesInScope_ = kNoIndex;
  std::size_t skippedDepth_ = 0;  ///< open elements that no path leads into; they are only counted
  bool done_ = false;
};

}  // namespace tamo::util::xml
