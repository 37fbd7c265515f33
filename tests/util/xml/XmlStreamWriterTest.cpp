/*
 * Compares the exact output of XmlStreamWriter with the expected text. The writer appends to the
 * caller's string, and a start tag takes attributes and namespaces until the next content or end
 * call finishes it.
 */
#include <gmock/gmock.h>

#include "util/xml/XmlStreamWriter.h"

namespace tamo::util::xml {
namespace {

auto fails(const char* message) { return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message)); }

TEST(XmlStreamWriter, IndentsWithTabsAndCrLf) {
  std::string out;
  XmlStreamWriter writer(&out, "ISO-8859-15", true);
  writer.setDefaultNamespace("urn:a");
  writer.writeStartDocument();
  writer.writeStartElement("Root");
  writer.writeTextElement("A", "x");
  writer.writeTextElementIfNotEmpty("Skipped", "");
  writer.writeStartElement("B");
  // An empty text element is written as <C/>, whereas D, opened and closed without content,
  // becomes <D></D>.
  writer.writeTextElement("C", "");
  writer.writeEndElement();
  // A comment stays on the line of the preceding tag; the instruction after it gets a line of its
  // own.
  writer.writeComment("c");
  writer.writeProcessingInstruction("pi");
  writer.writeStartElement("D");
  writer.writeEndDocument();
  EXPECT_EQ(out,
            "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<Root xmlns=\"urn:a\">\r\n\t<A>x</A>\r\n\t<B>\r\n"
            "\t\t<C/>\r\n\t</B><!--c-->\r\n\t<?pi?>\r\n\t<D></D>\r\n</Root>");
}

TEST(XmlStreamWriter, EscapesEachKindOfTextItsOwnWay) {
  std::string out = "kept";
  XmlStreamWriter writer(&out, "", false);
  writer.writeDTD("a");
  writer.writeStartElement("a");
  writer.writeAttribute("v", "\"<&>'");
  // The length of 6 ends the text before the hyphen. Quotes are escaped in attribute values only.
  writer.writeCharacters("\"<&>'ä-", 6);
  writer.writeComment("-->");
  // The text would end the section early, so it is split between ]] and > over two sections.
  writer.writeCDATA("a]]>b");
  writer.writeProcessingInstruction("p", "?>");
  writer.writeRaw("<&");
  EXPECT_EQ(out,
            "kept<!DOCTYPE a><a v=\"&quot;&lt;&amp;&gt;'\">\"&lt;&amp;&gt;'ä<!----&gt;--><![CDATA[a]]]]><![CDATA[>b]]>"
            "<?p ?&gt;?><&");
}

TEST(XmlStreamWriter, QualifiesNamesByUriOrPrefix) {
  std::string out;
  XmlStreamWriter writer(&out, "", false);
  writer.setPrefix("p", "urn:p");
  writer.writeStartElement("urn:p", "a");
  writer.writeNamespace("p", "urn:p");
  // The tag of a has already begun, so no xmlns is written; the call only lets urn:late stand for
  // a name without prefix.
  writer.setDefaultNamespace("urn:late");
  writer.writeEmptyElement("urn:late", "b");
  writer.writeAttribute("urn:p", "x", "1");
  writer.writeAttribute(Prefix("q"), "y", "2");
  EXPECT_THAT([&] { writer.writeTextElement("urn:unknown", "c", "t"); }, fails("Namensraum nicht gefunden"));
  writer.writeEndDocument();
  EXPECT_EQ(out, R"(<p:a xmlns:p="urn:p"><b p:x="1" q:y="2"/></p:a>)");
}

TEST(XmlStreamWriter, RefusesCallsOutOfOrder) {
  std::string out;
  XmlStreamWriter writer(&out, "", false);
  writer.writeEmptyElement("a");
  // The refused call has already finished the tag, so the attribute below finds no element either.
  EXPECT_THAT([&] { writer.writeEndElement(); },
              fails("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
  EXPECT_THAT([&] { writer.writeAttribute("x", "1"); },
              fails("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
  EXPECT_EQ(out, "<a/>");
}

}  // namespace
}  // namespace tamo::util::xml
