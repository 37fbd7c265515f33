#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/ElementStack.h"
#include "util/xml/ResultStore.h"
#include "util/xml/XercesPlatform.h"

namespace tamo::util::xml {

/// All of a progressive parse that outlasts one call.
struct ParserState {
  XercesPlatform platform;
  bool resumable = false;  ///< whether a later call, with another query, may go on

  std::unique_ptr<xercesc::SAX2XMLReader> reader;  ///< null until the parse begins
  xercesc::XMLPScanToken token;
  const xercesc::Locator* locator = nullptr;
  bool moreToParse = false;

  std::size_t documentLength = 0;
  std::string documentEncoding = defaultEncoding();
  bool encodingDeclared = false;
  bool mayHoldForeignNames = false;  ///< whether the bytes can spell a name that the default encoding lacks

  ElementStack open;
  std::vector<NamespaceDeclaration> namespaces;
  std::size_t prefixMappings = 0;         ///< in scope, those of skipped elements too
  std::optional<std::size_t> crowdedTag;  ///< where a tag with too many of them begins; sought once
  std::uint32_t copied = 0;               ///< bytes of the document that the transformed copy is done with
};

}  // namespace tamo::util::xml
