/*
 * Takes one query from raw bytes to a ReadResult. The parser state comes from the caller's context
 * or lives for this call alone; it holds the reader, its token and the offsets, while handlers and
 * result store are made anew for each call. The first call on a state creates the reader and
 * parses the prolog, later ones go straight on with the content.
 */
#include "util/xml/XmlReader.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderHandler.h"

namespace tamo::util::xml {
namespace {

using xercesc::XMLUni;

std::unique_ptr<xercesc::SAX2XMLReader> createReader() {
  std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  // The handler cuts its byte ranges from getSrcOffset, which needs this.
  reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
  reader->setFeature(XMLUni::fgXercesSchema, false);
  reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  // Puts namespace declarations among the attributes; recordAttributes walks these in step with
  // the values in the tag's text and would pair them wrongly otherwise.
  reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(XMLUni::fgXercesLoadSchema, false);
  reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  return reader;
}

/// Lends the reader its handlers for one call.
class InstalledHandlers {
 public:
  InstalledHandlers(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler, XmlEncodingHandler& encoding)
      : reader_(reader), encoding_(encoding) {
    install(&handler);
    reader_.installAdvDocHandler(&encoding_);
  }
  InstalledHandlers(const InstalledHandlers&) = delete;
  InstalledHandlers& operator=(const InstalledHandlers&) = delete;
  // The reader may live on in a context, and must not keep pointers to handlers that die with the
  // call.
  ~InstalledHandlers() {
    reader_.removeAdvDocHandler(&encoding_);
    install(nullptr);
  }

 private:
  void install(XmlReaderHandler* handler) {
    reader_.setContentHandler(handler);
    reader_.setErrorHandler(handler);
    reader_.setLexicalHandler(handler);
  }

  xercesc::SAX2XMLReader& reader_;
  XmlEncodingHandler& encoding_;
};

void parseProlog(ParserState& state, std::string_view document, const XmlEncodingHandler& encoding,
                 std::string_view expectedEncoding) {
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "XML Document");
  // A resumed parse reads on after this call's source and perhaps the caller's buffer are gone, so
  // it needs its own copy; a single call can read the document in place.
  source.setCopyBufToStream(state.resumable);
  if (!expectedEncoding.empty()) source.setEncoding(XStr(expectedEncoding).c_str());
  // Names read in the default encoding can be turned back into it, so only then is the check of
  // each name left out. An empty expectation leaves the encoding to the document and keeps the
  // check.
  state.mayHoldForeignNames = expectedEncoding != defaultEncoding();
  state.moreToParse = state.reader->parseFirst(source, state.token);
  // XMLDecl runs inside parseFirst, so these two are known only now.
  state.documentEncoding = encoding.getEncoding();
  state.encodingDeclared = encoding.hasDeclaredEncoding();
}

void parse(ParserState& state, XmlReaderHandler& handler, std::string_view document,
           std::string_view expectedEncoding) {
  const bool isFirstCall = !state.reader;
  if (isFirstCall) {
    state.reader = createReader();
    state.documentLength = document.size();
  }
  // Offsets in the state count bytes of the first call's document. The exception passes through
  // queryAndTransformXml to the caller.
  if (document.size() != state.documentLength) {
    throw std::invalid_argument("Der XmlParserContext gehoert zu einem anderen Dokument");
  }
  XmlEncodingHandler encoding(expectedEncoding);
  const InstalledHandlers installed(*state.reader, handler, encoding);
  if (isFirstCall) parseProlog(state, document, encoding, expectedEncoding);
  handler.parseContent();
}

ReadResult finish(ParserState& state, std::shared_ptr<ResultStore> store,
                  ReadResult::ErrorCode code = ReadResult::NoError, std::string text = {}) {
  store->encodingDeclared = state.encodingDeclared;
  // A later call adds to the list and needs the old entries, hence the copy.
  store->namespaces = state.resumable ? state.namespaces : std::move(state.namespaces);
  try {
    store->transcoder = std::make_unique<const Transcoder>(state.documentEncoding, 128);
  } catch (const std::runtime_error&) {
    // An error that is already there is kept, as it says more about the document than the missing
    // transcoder.
    if (code == ReadResult::NoError) {
      code = ReadResult::WrongEncoding;
      text = "Konnte Transcoder für \"" + state.documentEncoding + "\" nicht initialisieren";
    }
  }
  return ReadResult(std::move(store), code, std::move(text));
}

std::string describe(const std::string& detail, const XMLCh* message) {
  return "Fehler beim Einlesen der XML-Daten" + detail + " Nachricht: \"" + StrX(message, true).str() + '"';
}

}  // namespace

XmlParserContext::XmlParserContext() : state_(std::make_unique<ParserState>()) { state_->resumable = true; }

// The unique_ptr deletes the ParserState here, where the type is complete; the header only
// declares it.
XmlParserContext::~XmlParserContext() = default;

ReadResult queryXml(const char* data, std::size_t length, const QueryNode& root, std::string_view stopPath,
                    XmlParserContext* context, std::string_view expectedEncoding) {
  TransformationRegistry none;
  return queryAndTransformXml(data, length, root, none, nullptr, stopPath, context, expectedEncoding);
}

ReadResult queryAndTransformXml(const char* data, std::size_t length, const QueryNode& root,
                                TransformationRegistry& registry, std::string* output, std::string_view stopPath,
                                XmlParserContext* context, std::string_view expectedEncoding) {
  if (length >= kNoIndex) throw std::length_error("XML-Daten ab 4 GiB koennen nicht gelesen werden");
  defaultTranscoder();
  std::optional<ParserState> ownState;
  ParserState& state = context != nullptr ? context->state() : ownState.emplace();
  const auto store = std::make_shared<ResultStore>();
  store->document = data != nullptr ? std::string_view(data, length) : "";
  XmlReaderHandler handler(state, *store, root, stopPath, registry, output);
  try {
    parse(state, handler, store->document, expectedEncoding);
    return finish(state, store);
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (const WrongEncodingException& failure) {
    return {ReadResult::WrongEncoding, failure.what()};
  } catch (const xercesc::XMLException& failure) {
    return {ReadResult::ParserFailure, describe(". Code: " + std::to_string(failure.getCode()), failure.getMessage())};
  } catch (const xercesc::SAXParseException& failure) {
    const std::string place = " in Zeile " + std::to_string(failure.getLineNumber()) + " Spalte " +
                              std::to_string(failure.getColumnNumber()) + '.';
    // Goes through finish and so keeps the matches found before the fault; the other failures
    // return none. What reject throws arrives here too.
    return finish(state, store, ReadResult::NotWellFormed, describe(place, failure.getMessage()));
  } catch (const XmlReaderHandlerException& failure) {
    return {ReadResult::HandlerFailure, failure.what()};
  }
}

}  // namespace tamo::util::xml
