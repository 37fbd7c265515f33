#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "util/xml/QueryNode.h"
#include "util/xml/ReadResult.h"

namespace tamo::util::xml {

struct ParserState;
class TransformationRegistry;

/// Keeps a parse alive between calls, so that the next call goes on where a stop path or the limits ended the last.
/// It serves one document, which every call must pass again. After a fault nothing is left to read.
class XmlParserContext {
 public:
  XmlParserContext();
  ~XmlParserContext();

  ParserState& state() { return *state_; }

 private:
  std::unique_ptr<ParserState> state_;
};

/// Answers all paths below `root` in one streaming pass over the document.
///
/// The pass ends early at the start tag of the first element at `stopPath`, or once every node has reached its limit.
/// With an expected encoding the bytes are read in that encoding, and a declaration of another one is an error.
/// Faults of the document are reported in the result; a DTD, more than 256 levels of elements and more than 1024
/// namespace declarations in scope count as faults.
/// Throws boost::bad_lexical_cast for a position in a path that is no number, std::runtime_error for the name of an
/// element or attribute that ISO-8859-15 cannot hold, and std::length_error from 4 GiB on.
ReadResult queryXml(const char* data, std::size_t length, const QueryNode& root, std::string_view stopPath = {},
                    XmlParserContext* context = nullptr, std::string_view expectedEncoding = {});

/// As queryXml, and appends to `output` a copy of the document in which the registered elements have new content.
/// Nothing is copied when the output is null or the registry empty.
ReadResult queryAndTransformXml(const char* data, std::size_t length, const QueryNode& root,
                                TransformationRegistry& registry, std::string* output, std::string_view stopPath = {},
                                XmlParserContext* context = nullptr, std::string_view expectedEncoding = {});

}  // namespace tamo::util::xml
