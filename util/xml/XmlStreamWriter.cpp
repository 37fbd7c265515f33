/*
 * Appends XML piece by piece to a string that the caller owns and must keep alive. A start tag
 * stays unfinished after its name so that attributes can follow, and the next call that writes
 * anything else finishes it. The stack of open names supplies the end tags and the depth of the
 * indentation. Overloads with a URI look up its prefix and then hand over to those with a plain
 * name.
 */
#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/Strings.h"

namespace tamo::util::xml {
namespace {

constexpr std::string_view kSpecialInText = "&<>";
constexpr std::string_view kSpecialInAttribute = "&<>\"";

std::string_view referenceFor(char special) {
  switch (special) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return "&quot;";
  }
}

std::string qualified(Prefix prefix, std::string_view name) {
  return prefix.text.empty() ? std::string(name) : std::string(prefix.text).append(":").append(name);
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string* output, std::string_view encoding, bool indent)
    : encoding_(encoding), output_(output), indent_(indent) {
  if (output == nullptr) throw std::invalid_argument("XmlStreamWriter ohne Ausgabetext");
}

// Keyed by URI, so a second prefix for the same URI replaces the first. Nothing is declared in the
// output; that takes writeNamespace.
void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) { prefixes_[std::string(uri)] = prefix; }

void XmlStreamWriter::writeStartDocument(std::string_view version) { writeStartDocument(encoding_, version); }

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
  writeProcessingInstruction("xml",
                             "version=\"" + std::string(version) + "\" encoding=\"" + std::string(encoding) + '"');
}

void XmlStreamWriter::writeEndDocument() {
  // Needed for an empty element at the top, which is not on the stack and would otherwise lack its
  // end.
  closePendingTag();
  while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
  openTag(name, PendingTag::Start);
  // Pushed after openTag, which indents by the size of the stack: the root gets no tab, its child
  // one.
  openElements_.emplace_back(name);
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view name) {
  writeStartElement(prefixOf(uri), name);
}

void XmlStreamWriter::writeStartElement(Prefix prefix, std::string_view name) {
  writeStartElement(qualified(prefix, name));
}

void XmlStreamWriter::writeEndElement() {
  closePendingTag();
  if (openElements_.empty()) {
    throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  }
  const std::string name = std::move(openElements_.back());
  // Popped before startLine, so that the end tag lines up with its start tag.
  openElements_.pop_back();
  // Set once a child has ended, clear while there is only text: for b with text inside a, the end
  // tag of b follows the text directly and that of a gets a line of its own.
  if (endTagOnNewLine_) startLine();
  write("</");
  write(name);
  write(">");
  endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) { openTag(name, PendingTag::Empty); }

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view name) {
  writeEmptyElement(prefixOf(uri), name);
}

void XmlStreamWriter::writeEmptyElement(Prefix prefix, std::string_view name) {
  writeEmptyElement(qualified(prefix, name));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
  // With empty text the tag is still pending and takes attributes; with text the element has
  // already ended.
  if (text.empty()) {
    writeEmptyElement(name);
    return;
  }
  writeStartElement(name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view name, std::string_view text) {
  writeTextElement(qualified(prefixOf(uri), name), text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
  if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view uri, std::string_view name, std::string_view text) {
  // For empty text the URI is not even looked up, so an unknown one goes unnoticed.
  if (!text.empty()) writeTextElement(uri, name, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
  if (pendingTag_ == PendingTag::None) {
    throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
  }
  write(" ");
  write(name);
  write("=\"");
  writeEscaped(value, kSpecialInAttribute);
  write("\"");
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view name, std::string_view value) {
  writeAttribute(prefixOf(uri), name, value);
}

void XmlStreamWriter::writeAttribute(Prefix prefix, std::string_view name, std::string_view value) {
  writeAttribute(qualified(prefix, name), value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) { writeAttribute("xmlns", uri); }

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
  writeAttribute(Prefix("xmlns"), prefix, uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
  closePendingTag();
  writeEscaped(text, kSpecialInText);
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
  // An end mark in the text is split over two sections: the first ends with its two square
  // brackets, the next begins with the angle bracket.
  writeRaw("<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
  writeRaw("<!--" + replaceAll(text, "-->", "--&gt;") + "-->");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
  closePendingTag();
  startLine();
  write("<?");
  write(target);
  write("?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
  writeProcessingInstruction(std::string(target) + ' ' + replaceAll(data, "?>", "?&gt;"));
}

void XmlStreamWriter::writeDTD(std::string_view text) { writeRaw("<!DOCTYPE " + std::string(text) + '>'); }

void XmlStreamWriter::writeRaw(std::string_view text) {
  closePendingTag();
  write(text);
}

void XmlStreamWriter::write(std::string_view text) {
  *output_ += text;
  written_ = true;
}

// What has been written is cut from the text, so the ampersand of a reference is not escaped
// again.
void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view special) {
  for (auto position = text.find_first_of(special); position != text.npos; position = text.find_first_of(special)) {
    write(text.substr(0, position));
    write(referenceFor(text[position]));
    text.remove_prefix(position + 1);
  }
  write(text);
}

void XmlStreamWriter::closePendingTag() {
  if (pendingTag_ != PendingTag::None) write(pendingTag_ == PendingTag::Empty ? "/>" : ">");
  pendingTag_ = PendingTag::None;
}

void XmlStreamWriter::startLine() {
  if (indent_ && written_) output_->append("\r\n").append(openElements_.size(), '\t');
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind) {
  // Must come before startLine, or the line break would land inside the parent's tag.
  closePendingTag();
  startLine();
  write("<");
  write(name);
  pendingTag_ = kind;
  endTagOnNewLine_ = kind == PendingTag::Empty;
  // Needs the pending tag set above, since writeAttribute throws without one. Only the first
  // element gets this declaration; the flag below is set even when there was none to write.
  if (!defaultNamespaceWritten_ && !defaultNamespace_.empty()) writeDefaultNamespace(defaultNamespace_);
  defaultNamespaceWritten_ = true;
}

Prefix XmlStreamWriter::prefixOf(std::string_view uri) const {
  // The default namespace wins over a prefix set for the same URI.
  if (uri == defaultNamespace_) return Prefix("");
  const auto found = prefixes_.find(uri);
  // A URI stored with an empty prefix counts as unknown.
  if (found == prefixes_.end() || found->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
  return Prefix(found->second);
}

}  // namespace tamo::util::xml
