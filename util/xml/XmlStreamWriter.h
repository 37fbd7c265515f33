#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tamo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Marks an argument as a namespace prefix. A plain text in the same place is a namespace URI.
struct Prefix {
  explicit Prefix(std::string_view prefix) : text(prefix) {}
  std::string_view text;
};

/// Appends an XML document to a text, element by element. It escapes content and attribute values, and neither
/// converts characters nor checks names. Indentation is one tab per level, and lines end in CR LF.
///
/// The forms that take a URI throw XmlStreamWriterException unless it is the default namespace or has a prefix.
class XmlStreamWriter {
 public:
  /// The output stays the caller's and must outlive the writer. The encoding only goes into the declaration.
  XmlStreamWriter(std::string* output, std::string_view encoding, bool indent);

  /// Declared on the first element, so it must be set before that.
  void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
  void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

  /// Only records the prefix; writeNamespace declares it.
  void setPrefix(std::string_view prefix, std::string_view uri);

  void writeStartDocument(std::string_view version = "1.0");
  void writeStartDocument(std::string_view encoding, std::string_view version);

  /// Ends all elements that are still open.
  void writeEndDocument();

  void writeStartElement(std::string_view name);
  void writeStartElement(std::string_view uri, std::string_view name);
  void writeStartElement(Prefix prefix, std::string_view name);

  /// Throws XmlStreamWriterException when no element is open.
  void writeEndElement();

  void writeEmptyElement(std::string_view name);
  void writeEmptyElement(std::string_view uri, std::string_view name);
  void writeEmptyElement(Prefix prefix, std::string_view name);

  /// An empty text gives an empty-element tag.
  void writeTextElement(std::string_view name, std::string_view text);
  void writeTextElement(std::string_view uri, std::string_view name, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view uri, std::string_view name, std::string_view text);

  /// These five throw XmlStreamWriterException unless they follow a start tag, an empty element or one another.
  void writeAttribute(std::string_view name, std::string_view value);
  void writeAttribute(std::string_view uri, std::string_view name, std::string_view value);
  void writeAttribute(Prefix prefix, std::string_view name, std::string_view value);
  void writeDefaultNamespace(std::string_view uri);
  void writeNamespace(std::string_view prefix, std::string_view uri);

  void writeCharacters(std::string_view text);
  void writeCharacters(const char* buffer, std::size_t length) { writeCharacters({buffer, length}); }
  void writeCDATA(std::string_view text);
  void writeComment(std::string_view text);
  void writeProcessingInstruction(std::string_view target);
  void writeProcessingInstruction(std::string_view target, std::string_view data);
  void writeDTD(std::string_view text);
  void writeRaw(std::string_view text);
  void writeRaw(const char* buffer, std::size_t length) { writeRaw({buffer, length}); }

 private:
  enum class PendingTag { None = 0, Empty = 1, Start = 2 };

  void write(std::string_view text);
  void writeEscaped(std::string_view text, std::string_view special);
  void closePendingTag();
  void startLine();
  void openTag(std::string_view name, PendingTag kind);
  Prefix prefixOf(std::string_view uri) const;

  std::string encoding_;
  std::string* output_;
  std::vector<std::string> openElements_;
  std::map<std::string, std::string, std::less<>> prefixes_;
  std::string defaultNamespace_;
  bool defaultNamespaceWritten_ = false;
  PendingTag pendingTag_ = PendingTag::None;
  bool indent_;
  bool written_ = false;
  bool endTagOnNewLine_ = false;
};

}  // namespace tamo::util::xml
