/*
 * Runs queries over small documents and checks the values, byte ranges, nested results, namespaces
 * and error codes that come back. Most tests go through the query helpers, which expect
 * ISO-8859-15, so narrow literals must reach the program as bytes of that encoding. Many documents
 * are broken on purpose: code 0 then proves that reading stopped before the break, while the
 * message shows which check refused the document. Code 1 stands for a wrong declared encoding, 2
 * for one the parser lacks, 3 for a document that cannot be read and 5 for a result that does not
 * exist. The last tests cover the conversion between bytes and UTF-16.
 */
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/Strings.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReader.h"

namespace tamo::util::xml {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::Pointee;
using Texts = std::vector<std::string>;

constexpr int kAll = QueryNode::kNoLimit;

ReadResult query(std::string_view document, const QueryNode& root, std::string_view stopPath = {},
                 XmlParserContext* context = nullptr) {
  return queryXml(document.data(), document.size(), root, stopPath, context, "ISO-8859-15");
}

ReadResult query(std::string_view document, const std::string& path) { return query(document, QueryNode::root(path)); }

// The order of the children gives the indexes used on a result: with D and E as children, D is 0
// and E is 1.
QueryNode node(const char* path, int limit, std::vector<QueryNode> children) {
  QueryNode parent(path, limit);
  parent.children = std::move(children);
  return parent;
}

// Lays out one placeholder per repetition and swaps each for the text.
std::string repeated(std::string_view text, std::size_t count) {
  return replaceAll(std::string(count, '#'), "#", text);
}

TEST(XmlReader, MatchesPaths) {
  // Names match without their prefix, and positions count among the children of one parent. So
  // //B[2] finds 4, the second B of the inner C, and 5, because x:B is the second B of A. With
  // //C//B the values 3 and 4 lie below two C elements, yet come once each.
  const auto document =
      R"(<A xmlns:x="u" id="0"><B>1</B><C><B id="9">2</B><C><B>3</B><B>4</B></C></C><x:B>5</x:B></A>)";
  const std::pair<const char*, Texts> cases[] = {{"/A[1]/B", {"1", "5"}},
                                                 {"A/B[2]/", {"5"}},
                                                 {"//B", {"1", "2", "3", "4", "5"}},
                                                 {"//B[2]", {"4", "5"}},
                                                 {"//C//B", {"2", "3", "4"}},
                                                 {"//C[1]/C[1]/B[1]", {"3"}},
                                                 {"//@id", {"0", "9"}},
                                                 {"/A/id", {}},
                                                 {"/B", {}},
                                                 {"/a/B", {}},
                                                 {"/A[2]/B", {}},
                                                 {"/", {}}};
  for (const auto& [path, values] : cases) EXPECT_EQ(query(document, path).getValues(0), values) << path;
  // A position that is not a number throws instead of giving an error code.
  EXPECT_THROW(query(document, "a[x]"), std::bad_cast);
}

TEST(XmlReader, FilesChildrenUnderEachMatchOfTheirParent) {
  // The path of the root takes index 0 and matches nothing here, so the blocks have to be found
  // under the index that addChild returns.
  QueryNode root = QueryNode::root("/Missing");
  const int blocks = root.addChild(node("/A/B", kAll, {{"D", kAll}, node("E", 1, {{"@id", kAll}})}));
  const ReadResult result = query("<A><B><D>1</D><D>2</D></B><B/><B><E id='x'/><E id='y'/><D>3</D></B></A>", root);

  const std::vector<ReadResult> each = result.getResults(blocks);
  // The empty B gets a result of its own too, which keeps the list in step with the matches.
  ASSERT_EQ(each.size(), 3U);
  EXPECT_THAT(each[0].getValues("D"), ElementsAre("1", "2"));
  EXPECT_FALSE(each[1].hasResult(0));
  EXPECT_EQ(each[2].getValue(0), "3");
  ASSERT_EQ(each[2].getResults(1).size(), 1U);
  // E has a limit of 1, so the second one, with the id y, is left out.
  EXPECT_THAT(each[2].getResult("E").getValues("@id"), ElementsAre("x"));

  EXPECT_EQ(result.getPath(blocks), "/A/B");
  // A path that matched nothing is not found by name, even though the query contains it.
  EXPECT_EQ(result.indexOf("/Missing"), -1);
  // An absent result is an ordinary object with code 5, not an exception. The four cases are a
  // node without a match, a negative index, an index past the end and a node that has no children.
  for (const ReadResult& none :
       {result.getResult(0), result.getResult(-1), result.getResult(2), each[0].getResult(0)}) {
    EXPECT_EQ(none.getErrorCode(), 5);
    EXPECT_EQ(none.getErrorText(), "No results");
    EXPECT_EQ(none.getValue(0), "");
  }
}

TEST(XmlReader, GivesRangesOfTheDocumentsOwnBytes) {
  // Each repetition is three bytes, which puts the matches some 60,000 bytes into the document. A
  // parser turns \r\n into one character, so offsets counted in its text would fall short of the
  // real ones.
  const std::string document =
      "<?xml version='1.0'?>\r\n<A>" + repeated("ä\r\n", 20'000) + "<B >&amp;<c/></B\n><B/></A>";
  const ReadResult result = query(document, "/A/B");
  // These ranges cover the content between the tags and are empty for <B/>. The single range asked
  // for below covers the whole element with both tags.
  EXPECT_THAT(result.getRanges(0), ElementsAre("&amp;<c/>", ""));
  const char* start = nullptr;
  std::size_t length = 0;
  ASSERT_TRUE(result.getRange(0, 0, start, length));
  EXPECT_EQ(std::string_view(start, length), "<B >&amp;<c/></B\n>");
  ASSERT_TRUE(result.getRange(0, 1, start, length));
  // The range points into the caller's buffer, so the document must stay alive as long as its
  // ranges are used.
  EXPECT_EQ(start, document.data() + document.find("<B/>"));
  EXPECT_FALSE(result.getRange(0, 2, start, length));
}

TEST(XmlReader, FindsAttributesBehindAnyWhiteSpace) {
  // The name may follow a tab or line break, white space may surround the equals sign, and the
  // value "'>" of another attribute ends neither a quotation nor the tag. The prefix of p:id is
  // ignored, as with elements.
  for (const char* document : {"<A\tx='1' id='2&amp;'/>", "<A\nid\n=\r\n\"2&amp;\"\tx='1'></A>",
                               "<A xmlns='u' x=\"'>\" xmlns:p='v' p:id='2&amp;'/>"}) {
    const ReadResult result = query(document, "/A/@id");
    EXPECT_THAT(result.getRanges(0), ElementsAre("2&amp;")) << document;
    EXPECT_EQ(result.getValue(0), "2&");
  }
  // XML allows ]]> in an attribute value but not in character data, so the two cannot be resolved
  // by the same rules.
  EXPECT_EQ(query("<A id=']]>&lt;'/>", "/A/@id").getValue(0), "]]><");
}

TEST(XmlReader, ResolvesTextUpToTheFirstChildElement) {
  // Text is joined across comments, CDATA sections and processing instructions until a child
  // element starts. In the sixth case the <a> in the comment and in the instruction is no element,
  // the one in the CDATA section is text, and <b/> ends the value before the 3. Both \r\n and a
  // lone \r become \n.
  const std::pair<std::string, const char*> cases[] = {{" x€ ", " x€ "},
                                                       {"&amp;&#x20AC;ä", "&€ä"},
                                                       {"a\r\nb\rc", "a\nb\nc"},
                                                       {"<!-- Amt -->9181", "9181"},
                                                       {"91<![CDATA[8<]]><?pi?>1", "918<1"},
                                                       {"<!--><a>-->1<?p <a>?>2<![CDATA[<a>]]><b/>3", "12<a>"},
                                                       {"x<b/>y", "x"},
                                                       {"<p:b>x</p:b>", ""}};
  for (const auto& [content, value] : cases) {
    const std::string document = "<A xmlns:p='u'>" + content + "</A>";
    EXPECT_EQ(query(document, "/A").getValue("/A"), value);
  }
}

TEST(XmlReader, NamesThePathOfAValueThatCannotBeResolved) {
  // XML 1.1 permits the reference &#1; and XML 1.0 does not. The failure comes as an exception
  // when the value is asked for.
  const ReadResult result = query("<?xml version='1.1'?><A>&#1;</A>", "/A");
  EXPECT_THAT([&] { result.getValue(0); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                               "Fehler beim Auflösen der XML-Daten von \"/A\" bei Zeile 1 Spalte ")));
  EXPECT_THAT([] { query("<A xmlns='&#x3B1;'>&#x3B1;</A>", "/A").getValue(0); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"/A\" (XMLException). Code: ")));
  // A value must still resolve after the failures above, so they may leave no state behind that
  // spoils later calls.
  EXPECT_EQ(query("<A>&lt;</A>", "/A").getValue(0), "<");
}

TEST(XmlReader, RecordsTheNamespacesInScope) {
  const auto document = "<A xmlns='a' xmlns:p='1'><B xmlns:p='2'><C xmlns:q='3'/></B><B/></A>";
  // Each match holds what is in force at its own tag. The first B redefines p as 2; that scope is
  // over when the second B starts, so it sees 1 again. The q declared further down appears in
  // neither.
  EXPECT_THAT(query(document, "/A/B").getNamespaces(0),
              ElementsAre(Pointee(ElementsAre(Pair("", "a"), Pair("p", "2"))),
                          Pointee(ElementsAre(Pair("", "a"), Pair("p", "1")))));
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
  EXPECT_FALSE(query("<?xml version='1.0'?><A/>", "/A").isEncodingDeclared());
  // The declared name is compared without regard to case.
  const ReadResult lowerCase = query("<?xml version='1.0' encoding='iso-8859-15' ?><A>ä&lt;</A>", "/A");
  EXPECT_TRUE(lowerCase.isEncodingDeclared());
  EXPECT_EQ(lowerCase.getValue(0), "ä<");

  // The comparison forgives a blank in the name; the rules of XML do not.
  EXPECT_NO_THROW(XmlEncodingHandler(" ISO-8859-15").XMLDecl(u"1.0", u"iso-8859-15 ", u"", u""));
  EXPECT_EQ(query("<?xml version='1.0' encoding='iso-8859-15 '?><A/>", "/A").getErrorCode(), 3);

  const ReadResult wrong = query("<?xml version='1.0' encoding='UTF-8'?><A/>", "/A");
  EXPECT_EQ(wrong.getErrorCode(), 1);
  EXPECT_EQ(wrong.getErrorText(), R"(Falsches Encoding der XML-Daten: "UTF-8". Erwartetes Encoding ist "ISO-8859-15")");
}

TEST(XmlReader, ThrowsForANameOutsideItsCharacterSet) {
  const auto readAsUtf8 = [](std::u8string_view document) {
    return queryXml(reinterpret_cast<const char*>(document.data()), document.size(), QueryNode::root("/A/ä"));
  };
  // The document is UTF-8 and the path a narrow literal, so the names match only after both have
  // been converted to a common form.
  EXPECT_EQ(readAsUtf8(u8"<A><ä>x</ä></A>").getValue(0), "x");
  // Neither alpha lies on the path that is sought, yet both throw. A name that cannot be converted
  // is not skipped, nor reported as an error code.
  for (const char8_t* document : {u8"<A><B><α/></B></A>", u8"<A α=''/>"}) {
    EXPECT_THAT([&] { readAsUtf8(document); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Fehler beim Transkodieren")));
  }
}

TEST(XmlReader, ReportsAnExpectedEncodingThatTheParserLacks) {
  const ReadResult result = queryXml("<A/>", 4, QueryNode::root("/A"), "", nullptr, "no-such-encoding");
  EXPECT_EQ(result.getErrorCode(), 2) << result.getErrorText();
  EXPECT_THAT(result.getErrorText(), testing::StartsWith("Fehler beim Einlesen der XML-Daten. Code: "));
}

TEST(XmlReader, KeepsWhatMatchedBeforeAFault) {
  // The first B is complete and is kept. The second has begun, but </A> arrives before its end
  // tag, so it is not counted.
  const ReadResult result =
      query("<A><B><D>1</D></B>\n<B><D>2</D></A>", QueryNode::root(node("/A/B", kAll, {{"D", 1}})));
  EXPECT_EQ(result.getErrorCode(), 3);
  EXPECT_THAT(
      result.getErrorText(),
      testing::MatchesRegex("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte [0-9]+\\. Nachricht: \".+\""));
  EXPECT_EQ(result.getCount(0), 1);
  EXPECT_EQ(result.getResult(0).getValue(0), "1");

  // The sv suffix keeps the bytes behind the zero, which makes the x part of the document. In
  // ISO-8859-15 the last case starts with three ordinary characters, which may not stand before
  // the root element.
  for (const std::string_view document :
       {""sv, "<A>"sv, "<A/><A/>"sv, "<!DOCTYPE A><A>&e;</A>"sv, "<A/>\0x"sv, "\xEF\xBB\xBF<A/>"sv}) {
    EXPECT_EQ(query(document, "/A").getErrorCode(), 3) << document;
  }
}

TEST(XmlReader, RefusesADtdWithoutOpeningAnything) {
  // Opening a pipe that nobody writes to would never return.
  const std::string pipe = testing::TempDir() + "tamo-entity-" + std::to_string(getpid());
  // Without the pipe the loop would prove nothing, hence the assertion. The process id in the name
  // keeps parallel runs apart, since mkfifo fails on an existing file.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The last form names no file at all and is refused as well: the DTD itself is the reason, not
  // only what it refers to.
  for (const std::string& doctype : {"SYSTEM '" + pipe + "'", "[<!ENTITY % p SYSTEM '" + pipe + "'>%p;]",
                                     "[<!ENTITY e SYSTEM '" + pipe + "'>]", "[<!ENTITY e 'x'>]"s}) {
    const ReadResult result = query("<!DOCTYPE A " + doctype + "><A>&e;</A>", "/A");
    EXPECT_EQ(result.getErrorCode(), 3) << doctype;
    EXPECT_THAT(result.getErrorText(), HasSubstr("DTD"));
  }
  std::filesystem::remove(pipe);
}

TEST(XmlReader, AllowsNoMoreThan256Levels) {
  // With /a only the outermost element matches, with //a every one, so levels count whether or not
  // they match.
  for (const char* path : {"/a", "//a"}) {
    EXPECT_EQ(query(repeated("<a>", 256) + repeated("</a>", 256), path).getErrorCode(), 0);
    EXPECT_EQ(query(repeated("<a>", 257) + repeated("</a>", 257), path).getErrorCode(), 3);
  }
}

TEST(XmlReader, AllowsNoMoreThan1024NamespaceDeclarationsInScope) {
  std::string declarations;
  for (int i = 0; i < 1024; ++i) declarations += " xmlns:p" + std::to_string(i) + "='u'";
  // Each sibling uses up the full 1024, which works only if its declarations leave the scope with
  // it, for empty tags and for pairs alike. The single xmlns on A in the second query makes it
  // 1025.
  const std::string siblings = "<B" + declarations + "/><B" + declarations + "></B><B" + declarations + "/>";
  EXPECT_EQ(query("<A>" + siblings + "</A>", "/A").getErrorCode(), 0);
  EXPECT_EQ(query("<A xmlns='u'>" + siblings + "</A>", "/A").getErrorCode(), 3);

  // The parser must not even begin such a tag, or it would complain that this one never ends.
  EXPECT_THAT(query("\n<A xmlns:q='u'" + declarations, "/A").getErrorText(), HasSubstr("too many namespace"));
}

TEST(XmlReader, CountsTheNamespaceDeclarationsOfATagOnlyWhereTheyNameAttributes) {
  const auto attributes = [](std::string_view name, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(name) + std::to_string(i) + "='u'";
    return text;
  };
  // One more than the limit.
  const std::string crowded = attributes(" xmlns:p", 1025);
  // No tag here declares more than 1024 namespaces. The crowd stands in text, CDATA, a comment, an
  // instruction or a quoted value, or else xmlns is just the end of a longer prefix: q.xmlns:a0 is
  // an ordinary attribute.
  for (const std::string& document :
       {"<A>" + crowded + "</A>", "<A><![CDATA[<B" + crowded + "]]></A>", "<A><!--<B" + crowded + "--></A>",
        "<?p <B" + crowded + "?><A/>", "<A b=\"" + crowded + "\"/>",
        "<A" + attributes(" xmlns:p", 1024) + ">xmlns:</A>",
        "<A xmlns:q.xmlns='u'" + attributes(" q.xmlns:a", 1024) + "/>",
        "<A xmlns:äxmlns='u'" + attributes(" äxmlns:a", 1025) + "/>",
        "<?xml version='1.1'?><A xmlns:šxmlns='u'" + attributes("\nšxmlns:a", 1025) + "/>"}) {
    EXPECT_EQ(query(document, "/A").getErrorCode(), 0) << document.substr(0, 30);
  }

  // Left open, so that only the count before the parse can name the fault. The line ends of version 1.1 separate
  // attributes too.
  for (const std::string& document :
       {"<A b='>'" + crowded, "<A b=\"'>\"" + crowded, "<A><!--'<-->\n<B" + crowded, "<A><![CDATA[\"<]]><B" + crowded,
        "<?p '?><A><B/>'<B" + crowded, "<?xml version='1.1'?><A" + attributes("\x85xmlns:p", 1025)}) {
    // What precedes the crowded tag must not mislead the count. A quoted > does not end a tag, and
    // a lone quote in a comment, CDATA section, instruction or text opens no value.
    EXPECT_THAT(query(document, "/A").getErrorText(), HasSubstr("too many namespace")) << document.substr(0, 30);
  }

  // Refused where it begins, after what came before.
  const ReadResult result = query("<A><B>1</B><B" + crowded + "/></A>", "/A/B");
  EXPECT_THAT(result.getErrorText(), HasSubstr("too many namespace"));
  EXPECT_EQ(result.getCount(0), 1);
}

TEST(XmlReader, StopsOnceEveryNodeHasReachedItsLimit) {
  const auto document = "<A><B><D/></B><C/><C/><broken</A>";
  const auto errorCode = [&](std::vector<QueryNode> nodes) {
    return query(document, node("/", kAll, std::move(nodes))).getErrorCode();
  };
  // B with its D and both C elements are complete before "<broken", so reading ends in time.
  EXPECT_EQ(errorCode({node("/A/B", 1, {{"D", 1}}), {"/A/C", 2}}), 0);
  EXPECT_EQ(errorCode({{"/A/B", 1}, {"/A/C", 3}}), 3);
  // B is closed and can gain no E any more, but the limit of E is still unmet, so reading goes on
  // into the break. The same holds above for a third C that never comes, and below for a node
  // without a limit.
  EXPECT_EQ(errorCode({node("/A/B", 1, {{"E", 1}})}), 3);
  EXPECT_EQ(errorCode({node("/A/B", 1, {{"D", kAll}})}), 3);
}

TEST(XmlReader, ResumesAtTheStopPathWithAnotherQuery) {
  const auto document = "<A xmlns='u'><B>1</B><C id='x'><B>2</B></C><B>3</B></A>";
  // Reading stops before the element at the stop path, so nothing inside A is seen.
  EXPECT_FALSE(query(document, QueryNode::root("//B"), "/A").hasResult(0));

  XmlParserContext context;
  const ReadResult first = query(document, node("/", kAll, {{"/A/B", kAll}, {"//@id", kAll}}), "/A/C", &context);
  EXPECT_THAT(first.getValues(0), ElementsAre("1"));
  // The id belongs to C itself, where the first query stops, so its attributes are left to the
  // next one.
  EXPECT_FALSE(first.hasResult(1));

  // The context carries on where the first query stopped, beginning with C. Positions keep
  // counting across both calls, which makes the B behind C number 2, and the namespace declared on
  // A is still known.
  const ReadResult second = query(document, node("/", kAll, {{"/A/C", kAll}, {"/A/B[2]", kAll}}), "", &context);
  EXPECT_THAT(second.getRanges(0), ElementsAre("<B>2</B>"));
  EXPECT_THAT(second.getValues(1), ElementsAre("3"));
  EXPECT_THAT(second.getNamespaces(1), ElementsAre(Pointee(ElementsAre(Pair("", "u")))));

  // The document has been read to its end, so this context yields nothing more. It is also tied to
  // that document: another one throws.
  EXPECT_THAT(query(document, QueryNode::root("//B"), "", &context).getValues(0), IsEmpty());
  EXPECT_THROW(query("<A/>", QueryNode::root(), "", &context), std::invalid_argument);
}

TEST(XmlReaderDeathTest, OutlivesTheCallersUseOfTheParserLibraryAndItsOwnStatics) {
  const auto run = [] {
    // Constructed before the query runs, so at exit it is destroyed after any statics which that
    // query creates.
    static ReadResult destroyedLast;
    {
      const XercesPlatform callers;
      destroyedLast = query("<A>&lt;</A>", "/A");
      destroyedLast.getValue(0);
    }
    // Resolves a value again after the caller's platform object is gone. std::exit then runs the
    // static destructors, and a crash in them would change the exit status.
    std::exit(destroyedLast.getValue(0) == "<" ? 0 : 1);
  };
  // This style starts the test program afresh for the child, so statics built by earlier tests
  // cannot alter the order of destruction.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST(Transcoding, ConvertsBothWays) {
  const std::string bytes = repeated("aä€", 3000);
  const XStr units(bytes);
  // The text has 9000 characters, so its last three begin at 8997.
  EXPECT_EQ(units.view().substr(8997), u"aä€");
  EXPECT_EQ(StrX(units.c_str(), false).str(), bytes);
  EXPECT_EQ(StrX(u"€uro", 2, false).str(), "€u");
  EXPECT_EQ(transcode(nullptr) + transcode(XStr("").c_str()), "");
  EXPECT_THROW(Transcoder("no-such-encoding", 128), std::runtime_error);
}

TEST(Transcoding, HandlesAForeignCharacterAsTheModeSays) {
  const XMLCh* text = u"ä\U00010000x";
  // U+10000 takes two UTF-16 units and has no byte in ISO-8859-15. Once that fails, the ä is
  // replaced as well: one mark for it, two for the pair, and the x stays. Alone, the ä converts
  // normally, as the last check shows.
  EXPECT_EQ(transcode(text, kUpToTerminator, FailureMode::Replacing), "???x");
  EXPECT_EQ(transcode(text, kUpToTerminator, FailureMode::Silent), "");
  EXPECT_THAT([text] { StrX(text, false); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                                 "Fehler beim Transkodieren von Unicode zu ISO-8859-15. Nachricht: ")));
  EXPECT_EQ(transcode(u"ä"), "ä");
}

}  // namespace
}  // namespace tamo::util::xml
