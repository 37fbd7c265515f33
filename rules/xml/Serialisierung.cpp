/*
 * Copies a tree of instance nodes into a Xerces DOM and lets the DOM serialiser turn that into
 * text. The constructor of Dokument builds the whole DOM, recursing through fuegeElementeAn and
 * fuelle, and alsText then writes it. Everything the DOM refuses, whether a name while building or
 * content while writing, leaves as std::invalid_argument.
 */
#include "rules/xml/Serialisierung.h"

#include <memory>
#include <stdexcept>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>

namespace queltorules_30_0 {
namespace {

constexpr const char* kNichtDarstellbar = "Die Daten lassen sich nicht als XML schreiben";

// Xerces objects of these kinds are given back through release() and must not be deleted.
struct Freigabe {
  void operator()(auto* objekt) const { objekt->release(); }
};
template <typename T>
using DomZeiger = std::unique_ptr<T, Freigabe>;

/// The DOM form of a tree of instance nodes.
class Dokument {
 public:
  Dokument(const InstanceNode& wurzel, xercesc::XMLTranscoder& transcoder) : transcoder_(transcoder) {
    fuegeElementeAn(*fragment_, wurzel);
  }

  std::string alsText() const {
    const DomZeiger<xercesc::DOMLSSerializer> serializer(dom_->createLSSerializer());
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, false);

    xercesc::MemBufFormatTarget puffer;
    const DomZeiger<xercesc::DOMLSOutput> ausgabe(dom_->createLSOutput());
    ausgabe->setEncoding(kNutzdatenEncoding);
    ausgabe->setByteStream(&puffer);
    // The serialiser can report a failure by its result alone, without an exception.
    if (!serializer->write(fragment_, ausgabe.get())) throw std::invalid_argument(kNichtDarstellbar);
    return {reinterpret_cast<const char*>(puffer.getRawBuffer()), puffer.getLen()};
  }

 private:
  void fuegeElementeAn(xercesc::DOMNode& eltern, const InstanceNode& knoten) {
    const InstanceNode* voriges = nullptr;
    for (const auto& kind : knoten.getKinder()) {
      if (kind->istAttribut()) continue;
      // Relies on children of one name standing together with rising occurrences. For occurrences
      // 2 and 4, the first finds 0 present and adds one empty element, the second finds 2 present
      // and adds one for 3, which makes four elements. Without the fillers a reader that counts
      // elements would give the values other indices.
      const int vorhanden = voriges && voriges->getName() == kind->getName() ? voriges->getVorkommen() : 0;
      for (int luecke = vorhanden + 1; luecke < kind->getVorkommen(); ++luecke) fuegeElementAn(eltern, *kind);
      fuelle(fuegeElementAn(eltern, *kind), *kind);
      voriges = kind.get();
    }
  }

  xercesc::DOMElement& fuegeElementAn(xercesc::DOMNode& eltern, const InstanceNode& knoten) {
    auto* element =
        dokument_->createElementNS(text(knoten.getNamespaceUri()).get(), text(knoten.getLokalerName()).get());
    eltern.appendChild(element);
    return *element;
  }

  void fuelle(xercesc::DOMElement& element, const InstanceNode& knoten) {
    for (const auto& kind : knoten.getKinder()) {
      // Attributes are set here and skipped in fuegeElementeAn, so each child is written once.
      if (kind->istAttribut()) setzeAttribut(element, *kind);
    }
    // An empty value adds no text node. Text comes ahead of the child elements.
    if (!knoten.getWert().empty()) element.appendChild(dokument_->createTextNode(text(knoten.getWert()).get()));
    fuegeElementeAn(element, knoten);
  }

  void setzeAttribut(xercesc::DOMElement& element, const InstanceNode& knoten) {
    // An attribute is in a namespace only through a prefix.
    const std::string uri = knoten.getNamespaceUri();
    // An attribute "id" at position 7 becomes "ns7:id" if it has a namespace, and stays "id" if it
    // has none.
    const std::string praefix = uri.empty() ? "" : "ns" + std::to_string(knoten.getPosition()) + ":";
    element.setAttributeNS(text(uri).get(), text(praefix + knoten.getLokalerName()).get(),
                           text(knoten.getWert()).get());
  }

  XMLChText text(const std::string& inhalt) const {
    // The serializer refuses the other control characters itself, but would take this one for the end of the text.
    if (inhalt.find('\0') != std::string::npos) throw std::invalid_argument(kNichtDarstellbar);
    return {inhalt, transcoder_};
  }

  xercesc::XMLTranscoder& transcoder_;
  // The next three members depend on each other in this order: the implementation creates the
  // document, and the document creates the fragment.
  xercesc::DOMImplementation* dom_ = xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
  DomZeiger<xercesc::DOMDocument> dokument_{dom_->createDocument()};
  // A fragment may hold several top-level elements, whereas a document accepts only one.
  xercesc::DOMDocumentFragment* fragment_ = dokument_->createDocumentFragment();  // owned by the document
};

}  // namespace

std::string serialisiere(const InstanceNode& wurzel, xercesc::XMLTranscoder& transcoder) {
  try {
    // The text is complete before the temporary Dokument releases its DOM.
    return Dokument(wurzel, transcoder).alsText();
  } catch (const xercesc::DOMException& fehler) {
    throw std::invalid_argument(kNichtDarstellbar + (": " + transcodiere(fehler.getMessage(), transcoder)));
  }
}

}  // namespace queltorules_30_0
