/*
 * Covers the text helpers, whole-value pattern matching and the depth of paths. The cases
 * concentrate on empty and very short input and on characters at the edges, where such functions
 * tend to differ.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "rules/values/Muster.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;

TEST(Text, SplitKeepsEmptyPartsAndJoinUndoesIt) {
  EXPECT_THAT(split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
  // Empty text gives one empty part, not none. Since join also turns an empty list into "", the
  // round trip works only from text to parts and back.
  EXPECT_THAT(split("", ';'), ElementsAre(""));
  for (const char* text : {"", ";", ";a", "a;;b;"}) EXPECT_EQ(join(split(text, ';'), ';'), text);
  EXPECT_EQ(join({}, ", "), "");
}

TEST(Text, ReplaceAllNeitherOverlapsNorRescans) {
  // The search continues behind the text just replaced: the first two letters become "b" and the
  // third is left alone.
  EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Text, BlankTrimsOneClassOfCharactersAtATime) {
  for (const char* text : {"", "   ", " \t", " \t\n\r\n\t "}) EXPECT_TRUE(istBlank(text)) << text;
  // Spaces go first, then tabs, then line breaks. In "\n \t" the space reaches the edge only after
  // its turn has passed, so the text does not count as blank.
  for (const char* text : {"\n \t", " x "}) EXPECT_FALSE(istBlank(text)) << text;
  EXPECT_EQ(trim("   ", " "), "");
  EXPECT_EQ(trim("-+a-b+", "+-"), "a-b");
}

TEST(Text, ShortTextsAreSafe) {
  EXPECT_FALSE(endetMitLeerzeichen(""));
  EXPECT_TRUE(endetMitLeerzeichen("a\t"));
  EXPECT_EQ(ohneErstesUndLetztesZeichen("a"), "");
  EXPECT_EQ(ohneErstesUndLetztesZeichen("[ab]"), "ab");
  // Leading blanks and trailing characters are ignored, and text without a number gives 0, which
  // cannot be told apart from a real zero.
  EXPECT_EQ(toLong(" -12x"), -12);
  EXPECT_EQ(toLong("x"), 0);
}

TEST(Muster, MatchesWholeValuesOnly) {
  const Muster muster("([0-9]{2})(-)?([äö]*)");
  EXPECT_TRUE(muster.passt("12-ä"));
  EXPECT_FALSE(muster.passt("123"));
  // Entry 0 is the whole match. The optional hyphen did not take part and appears as an empty
  // string, so the group numbers stay fixed.
  EXPECT_THAT(muster.gruppen("12ö"), testing::Optional(ElementsAre("12ö", "12", "", "ö")));
  EXPECT_THROW(Muster("(a"), std::runtime_error);
}

TEST(Pfade, DepthAndPrefix) {
  EXPECT_EQ(getPfadTiefeUnterWurzel("/a/b/c"), 2);
  // Depth 0 already includes the first part, so a path's own depth, here 2, returns it whole.
  EXPECT_EQ(getPfadPraefix("/a/b/c", 0), "/a");
  EXPECT_EQ(getPfadPraefix("/a/b/c", 1), "/a/b");
  EXPECT_EQ(getPfadPraefix("/a/b/c", 2), "/a/b/c");
}

}  // namespace
}  // namespace queltorules_30_0
