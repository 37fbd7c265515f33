/*
 * Runs the XPath helpers and the transformation registry over short documents and compares the
 * results byte for byte. Failing calls are matched by the start of their message, which names the
 * path.
 */
#include <gmock/gmock.h>

#include "util/xml/Path.h"
#include "util/xml/TransformationRegistry.h"
#include "util/xml/XPath.h"
#include "util/xml/XmlReader.h"

namespace tamo::util::xml {
namespace {

using testing::ElementsAre;
using testing::Pair;

auto failsWith(const char* start) { return testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(start)); }

TEST(XPath, ReadsTheFirstMatchAndNoFurther) {
  // The document breaks off in "<broken", so this passes only if reading ends at the first match.
  EXPECT_EQ(getValueByXPath("<a><b>x&lt;</b><b>y</b><broken", "/a/b"), "x<");
  EXPECT_EQ(getValueByXPath("\xEF\xBB\xBF<a><b>x</b></a>", "/a/b"), "x");
  EXPECT_EQ(getFragmentByXPath("<a><b>x</b></a>", "/a"), "<b>x</b>");
  EXPECT_EQ(getFragmentByXPath("<a/>", "/b"), "");
  EXPECT_THAT([] { getValueByXPath("<a><broken", "/a/b"); },
              failsWith("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Einlesen"));
}

TEST(XPath, ReplacesContentAndCopiesTheRest) {
  // An empty element is opened to take a value, so <b/> becomes <b>z</b>, but stays <b/> when the
  // value is empty. The value goes in unescaped, as "<&" shows.
  const struct {
    const char* document;
    const char* value;
    const char* expected;
  } cases[] = {{"<a><b>x</b><c/><b/></a>", "z", "<a><b>z</b><c/><b>z</b></a>"},
               {"<a>\r\n<b></b><b><c/></b></a>\n", "<&", "<a>\r\n<b><&</b><b><&</b></a>\n"},
               {"<a><b/><b>x</b></a>", "", "<a><b/><b></b></a>"},
               {"<a><p:b\nxmlns:p='u/' /></a>", "z", "<a><p:b\nxmlns:p='u/' >z</p:b></a>"},
               {"<?xml version='1.0'?><a b='1'/>", "z", "<?xml version='1.0'?><a b='1'/>"}};
  for (const auto& [document, value, expected] : cases) EXPECT_EQ(transformXml(document, "/a/b", value), expected);
  EXPECT_THAT([] { transformXml("<a><b/>", "/a/b", ""); },
              failsWith("Fehler beim Transformieren der XML-Daten (XPath: /a/b): "));
}

TEST(Transformation, AppliesFunctionsInOrderAndReportsWhereTheirResultsStand) {
  struct Brackets : ITransformationFunction {
    std::string apply(const std::string& content) override { return '[' + content + ']'; }
  } brackets;
  TransformationRegistry registry;
  registry.add("/a/b", &brackets);
  const int second = registry.add("//b[1]", &brackets);

  const std::string document = "<a><b>x</b><b/></a>";
  std::string output;
  const ReadResult result =
      queryAndTransformXml(document.data(), document.size(), QueryNode::root("/a/b"), registry, &output);
  // Both paths match the first b. The first function gets "x", the second an empty text, and their
  // results are joined as "[x][]". Positions are offset and length in the output: "<a><b>" has 6
  // characters, so the results start at 6 and 9.
  EXPECT_EQ(output, "<a><b>[x][]</b><b>[]</b></a>");
  // The query sees the content from before the transformation.
  EXPECT_EQ(result.getValue(0), "x");
  EXPECT_THAT(registry.getPositions("/a/b"), ElementsAre(Pair(6, 3), Pair(18, 2)));
  EXPECT_THAT(registry.getPositions(second), ElementsAre(Pair(9, 2)));
  EXPECT_THAT(registry.getPositions("/c"), ElementsAre());
}

TEST(Path, IsWrittenStepByStep) {
  EXPECT_EQ(pathToString(parsePath("a[2]/b/@c")), "/a[2]/b/@c");
  EXPECT_EQ(pathToString(parsePath("/a//b")), "/a///b");
}

}  // namespace
}  // namespace tamo::util::xml
