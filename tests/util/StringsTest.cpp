/*
 * Checks the text helpers at their edges: lengths beyond the text, absent separators, overlapping
 * matches, null pointers and bytes outside ASCII. The texts are treated as single-byte characters,
 * where ä is 0xE4.
 */
#include <utility>

#include <gmock/gmock.h>

#include "util/Characters.h"
#include "util/Strings.h"

namespace tamo::util {
namespace {

using testing::ElementsAre;

TEST(Strings, TrimsAndFilters) {
  EXPECT_EQ(trim(" \t a b\r\n"), "a b");
  EXPECT_EQ(trim(" \t "), "");
  EXPECT_EQ(trimLeft("0010", "0"), "10");
  EXPECT_EQ(trimRight("0100", "0"), "01");
  EXPECT_EQ(removeChars("1/2 3/", "/ "), "123");
  EXPECT_EQ(digitsOnly("a1É2²"), "12");
  // Only the German variant keeps ö and ß; é is dropped by both.
  EXPECT_EQ(lettersAndDigitsOnly("Größe_1é"), "Gre1");
  EXPECT_EQ(germanLettersAndDigitsOnly("Größe_1é"), "Größe1");
}

TEST(Strings, CutsWithinBounds) {
  EXPECT_EQ(left("abc", 2) + '|' + left("abc", 9), "ab|abc");
  EXPECT_EQ(right("abc", 2) + '|' + right("abc", 9), "bc|abc");
  EXPECT_EQ(mid("abc", 1) + '|' + mid("abc", 9), "bc|");
  EXPECT_EQ(dropRight("abc", 1) + '|' + dropRight("abc", 9), "ab|");
  // Padding does not shorten a text that is already longer than the width.
  EXPECT_EQ(padLeft("7", 3, '*') + padRight("7", 2, '-') + padLeft("abc", 2, '*'), "**77-abc");
}

TEST(Strings, CutsAtASeparatorOrKeepsAll) {
  const std::pair<decltype(&substringFrom), const char*> cases[] = {
      {substringBefore, "a"}, {substringFrom, "::b::c"}, {substringBeforeLast, "a::b"}, {substringAfterLast, "c"}};
  for (const auto& [cut, expected] : cases) {
    EXPECT_EQ(cut("a::b::c", "::"), expected);
    EXPECT_EQ(cut("a::b::c", "#"), "a::b::c");
  }
  EXPECT_EQ(substringAfterLast("abc", ""), "abc");
}

TEST(Strings, TakesTokensFromBothEnds) {
  // Each call removes what it returns, separator included: b.xyz.d, then b.xyz, xyz and xy remain.
  // Without a separator the whole rest is the token.
  std::string text = "a.b.xyz.d";
  EXPECT_EQ(nextToken(text, '.'), "a");
  EXPECT_EQ(takeLastToken(text, '.'), "d");
  EXPECT_EQ(takeLeft(text, 2), "b.");
  EXPECT_EQ(takeRight(text, 1), "z");
  std::string copy = text;
  EXPECT_EQ(nextToken(text, '.') + takeLastToken(copy, '.'), "xyxy");
  EXPECT_EQ(text + copy, "");

  std::string front = "<";
  std::string rear = ">";
  // The parts are appended to front and rear. Without a separator, as in the next call, all goes
  // to front and rear stays.
  splitAtFirst(", ", "a, b, c", front, rear);
  splitAtFirst(", ", "!", front, rear);
  EXPECT_EQ(front + rear, "<a!>b, c");
}

TEST(Strings, SplitsJoinsAndReplaces) {
  // Each character of the second argument separates on its own.
  EXPECT_THAT(split(";a;,b", ";,"), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(split("", ";"), ElementsAre(""));
  EXPECT_THAT(split("a;b", ""), ElementsAre("a;b"));
  EXPECT_EQ(joinAlternatives({}), "{ leer! }");
  EXPECT_EQ(joinAlternatives({"a"}), "a");
  EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
  // Inserted text is not searched again: aa becomes aaa and the last a is left over.
  EXPECT_EQ(replaceAll("aaa", "aa", "aaa"), "aaaa");
  EXPECT_EQ(replaceAll("a", "", "b"), "a");
  // Erasing does search again: taking ab out of xaabby leaves xaby, where a new ab has formed.
  EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
  EXPECT_EQ(eraseAll("ab", ""), "ab");
  EXPECT_EQ(ensurePrefix("/a", "/") + ensurePrefix("b", "/") + ensureSuffix("c", "/") + ensureSuffix("d/", "/"),
            "/a/bc/d/");
}

TEST(Strings, SearchesABufferNoFurtherThanTold) {
  const char unterminated[] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(findInBuffer(unterminated, "cd", 4), 2);
  // With three characters in reach, only the c of cd is seen.
  EXPECT_EQ(findInBuffer(unterminated, "cd", 3), -1);
  EXPECT_EQ(findInBuffer("a\0b", "b", 3), -1);
  EXPECT_EQ(findInBuffer("a", "", 1), 0);
  EXPECT_EQ(findInBuffer("a", "", 0), -1);
  EXPECT_EQ(findInBuffer(nullptr, "a", 1), -1);
}

TEST(Strings, CaseAndFormat) {
  // The characters next to the letter ranges and Ä must stay unchanged.
  EXPECT_EQ(toLower("@AZ[Ä") + toUpper("`az{ä") + toLower(nullptr), "@az[Ä`AZ{ä");
  EXPECT_EQ(compareNoCase("ABC", "abc"), 0);
  EXPECT_LT(compareNoCase("a", "B"), 0);
  EXPECT_EQ(format(3, "%05d", 42), "000");
  EXPECT_EQ(format(9, "%s-%d", "a", 1), "a-1");
  EXPECT_EQ(format(9, nullptr), "");
}

TEST(Characters, FindsWhatCannotBePrinted) {
  EXPECT_EQ(findFirstInvalidCharacter("a\tb", false), 1U);
  EXPECT_EQ(findFirstInvalidCharacter("a\t\r\n ~¡ÿ", true), std::string::npos);
  for (const char* text : {"\x1F", "\x7F", "\xA0"}) EXPECT_EQ(findFirstInvalidCharacter(text, true), 0U);
}

TEST(Characters, PercentEncodingAndByteOrderMarks) {
  EXPECT_EQ(percentEncode("a b/\nä%~"), "a%20b%2F%0A%E4%25~");
  // Decoding runs once: %25 becomes a percent sign, and the 41 after it is not decoded again.
  EXPECT_EQ(percentDecode("a%20b%2f%E4%2541"), "a b/ä%41");
  EXPECT_EQ(percentDecode("%zz%-1%4"), "%zz%-1%4");
  for (const char* text : {"\xEF\xBB\xBF<", "\xFF\xFE", "+/v/x"}) EXPECT_TRUE(hasByteOrderMark(text));
  for (const char* text : {"\xEF\xBB", "+/v7", ""}) EXPECT_FALSE(hasByteOrderMark(text));
  EXPECT_FALSE(hasByteOrderMark(nullptr));
}

}  // namespace
}  // namespace tamo::util
