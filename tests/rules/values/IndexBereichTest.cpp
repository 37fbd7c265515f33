/*
 * Exercises ranges of index combinations, the filter and the limits that narrow them, and field
 * references whose open places are filled from an outer combination. In a combination the sub-area
 * comes first and the indices follow. A range yields its combinations one by one, and the
 * reference list at the end runs such a range on the outside with its references inside.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/values/Anwendbarkeit.h"
#include "rules/values/FeldReferenz.h"
#include "rules/values/IndexGrenzen.h"

namespace queltorules_30_0 {
namespace {

using Kombinationen = std::vector<Kombination>;

// Collects what the callback receives, so that order and number of the combinations can be
// compared in one step.
Kombinationen alle(const IndexBereich& bereich) {
  Kombinationen kombinationen;
  bereich.fuerJedeKombination([&](const Kombination& kombination) { kombinationen.push_back(kombination); });
  return kombinationen;
}

TEST(IndexBereich, CountsLikeAnOdometer) {
  EXPECT_EQ(alle({{-2, 1, 1}, {-2, 2, 3}}),
            (Kombinationen{{-2, 1, 1}, {-2, 1, 2}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 2}, {-2, 2, 3}}));
  // A position whose end lies below its start still yields the start once: 5 to 4 gives just 5.
  EXPECT_EQ(alle({{1, 5}, {2, 4}}), (Kombinationen{{1, 5}, {2, 5}}));

  auto position = IndexBereich({-2, 1}, {-2, 1}).begin();
  // naechster() hands out the current combination and then moves on, so a range with a single
  // combination is used up after one call.
  EXPECT_EQ(position.naechster(), (Kombination{-2, 1}));
  EXPECT_FALSE(position.hatNaechsten());
  EXPECT_THROW(position.naechster(), std::out_of_range);
  EXPECT_THROW(IndexBereich({1, 1}, Kombination{1}), std::invalid_argument);
}

TEST(IndexBereich, KnowsItsSize) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_FALSE(IndexBereich({1, 1}, {10, 10}).istZuGross());
  // The middle position runs from 5 down to 1 and counts as one, so this is 10 * 1 * 11 = 110
  // combinations, which is too many, while the 100 above are still accepted.
  EXPECT_TRUE(IndexBereich({1, 5, 1}, {10, 1, 11}).istZuGross());
  EXPECT_EQ(IndexBereich({-2, 2, 1}, {-2, 4, 5}).getAnzahlKombinationen(), 15);
  // The true product is near 2^93, beyond 64 bits as well, so the count must not wrap around to a
  // small or negative number.
  EXPECT_GT(IndexBereich({1, 1, 1}, {kMax, kMax, kMax}).getAnzahlKombinationen(), kMax);

  IndexBereich bereich({1, 3}, {1, 9});
  // The new end is held at the start of its position, and the result tells whether anything
  // changed. Here 0 is raised to 1, which is already the end. Further down, 1 at position 1 is
  // raised to 3 and replaces 9.
  EXPECT_FALSE(bereich.senkeBis(0, 0));
  EXPECT_FALSE(bereich.senkeBis(1, 9));
  EXPECT_TRUE(bereich.senkeBis(1, 1));
  EXPECT_EQ(bereich.getBis(), (Kombination{1, 3}));
}

TEST(IndexBereich, IsReadFromTexts) {
  // "e" takes the outer value at its own position, here the 7 at position 1. "2-4" sets both ends,
  // and a lone number, even a negative one, sets them to the same value.
  const IndexBereich bereich = parseIndexBereich({"-2", "e", "2-4", "-4", "-2"}, {-2, 7, 9});
  EXPECT_EQ(bereich.getVon(), (Kombination{-2, 7, 2, -4, -2}));
  EXPECT_EQ(bereich.getBis(), (Kombination{-2, 7, 4, -4, -2}));
  // "e" fails here because there is no outer combination. "-2" is refused after "1" although the
  // range above takes it, and 99999999999 does not fit an int.
  for (const char* text : {"e", "-2", "-1", "x", "", "1-", "1 ", "99999999999"}) {
    EXPECT_THROW(parseIndexBereich({"1", text}), boost::bad_lexical_cast) << text;
  }
  // An outer combination that is too short for "e" is a different error from having none.
  EXPECT_THROW(parseIndexBereich({"1", "e"}, {1}), std::out_of_range);
}

TEST(IndexFilter, AcceptsThePrefixesOfValues) {
  IndexFilter filter;
  // An empty filter accepts nothing, so it must be filled before a range uses it.
  EXPECT_FALSE(filter.akzeptiert({-2}, -1));
  filter.eintragen(IdentifierImpl("A", {1, 3}, -2));
  filter.eintragen(IdentifierImpl("A", {40, 2}, -2));
  EXPECT_TRUE(filter.akzeptiert({-2, 1, 3}, -1));
  EXPECT_FALSE(filter.akzeptiert({-2, 5, 3}, -1));
  // With 0 as second argument the first index need not match, so {-2, 5, 3} passes thanks to the
  // stored {1, 3}. The next check shows that {-2, 5}, with no further index, does not pass.
  EXPECT_TRUE(filter.akzeptiert({-2, 5, 3}, 0));
  EXPECT_FALSE(filter.akzeptiert({-2, 5}, 0));
  // The bare range has 99 * 99 = 9801 combinations. Index 1, where the range starts, is kept below
  // an accepted prefix even without a value, hence {1, 1} and {40, 1}.
  EXPECT_EQ(alle({{-2, 1, 1}, {-2, 99, 99}, &filter, -1}),
            (Kombinationen{{-2, 1, 1}, {-2, 1, 3}, {-2, 40, 1}, {-2, 40, 2}}));
}

TEST(IndexGrenzen, LowerWhatTheMaskAllows) {
  IndexGrenzen grenzen;
  // These three indices are spread over the four index places of the range: 3 and 4 stay in front,
  // 5 goes to the end and the gap gets 1. With sub-area 2 in front that gives {2, 3, 4, 1, 5}.
  grenzen.eintragen(2, std::vector{3, 4, 5});
  const struct {
    // An empty mask permits every position. In the other rows its entries govern positions 0, 1
    // and the last one, and a false entry leaves the 9 standing; positions 2 and 3 are lowered in
    // all rows.
    IndexMaske maske;
    Kombination bis;
  } faelle[] = {{{}, {2, 3, 4, 1, 5}}, {{false, true, false}, {9, 3, 4, 1, 9}}, {{true, false, true}, {2, 9, 4, 1, 5}}};
  for (const auto& [maske, bis] : faelle) {
    IndexBereich bereich({1, 1, 1, 1, 1}, {9, 9, 9, 9, 9});
    grenzen.begrenze(bereich, 4, maske);
    EXPECT_EQ(bereich.getBis(), bis);
  }
}

TEST(FeldReferenz, CarriesCategoryAndKey) {
  // The text reads name, sub-area and indices split by "@", then an additional text after "->" and
  // a reference after "#". Inside quotes the reference is plain text, so its own "@" and "->" do
  // not separate anything.
  const IdentifierImpl literal = FeldReferenz("X@-2@-4@1->T#\"a@b->c\"", {}).getIdentifier();
  EXPECT_EQ(literal, IdentifierImpl("X", {-4, 1}, -2));
  EXPECT_EQ(literal.getZusatztext(), "T");
  EXPECT_EQ(literal.getVerweis().getText(), "a@b->c");

  // Without quotes the reference is itself a field. Its "e" becomes the outer 5, and "2-3"
  // contributes its first value, 2.
  const IdentifierImpl verweisend = FeldReferenz("X@-2@-4@1#Y@-2@e@2-3", {-2, 5, 1}).getIdentifier();
  ASSERT_TRUE(verweisend.getVerweis().istFeld());
  EXPECT_EQ(*verweisend.getVerweis().getIdentifier(), IdentifierImpl("Y", {5, 2}, -2));

  // In an identifier used as a template, -1 is the place to fill: the sub-area becomes 3 and the
  // first index 7, in the referenced field too. The -4 stays as it is.
  const IdentifierImpl muster("X", {-1, -4}, -1, "", Verweis(new IdentifierImpl("Y", {-1, 1}, -2)));
  const IdentifierImpl eingesetzt = FeldReferenz(muster, {3, 7, 9}).getIdentifier();
  EXPECT_EQ(eingesetzt, IdentifierImpl("X", {7, -4}, 3));
  EXPECT_EQ(*eingesetzt.getVerweis().getIdentifier(), IdentifierImpl("Y", {7, 1}, -2));

  EXPECT_THROW(FeldReferenz("X", {}), std::runtime_error);
}

TEST(FeldReferenz, ListsFollowTheOuterRange) {
  // For each outer combination the references run in turn, each through its own inner range. The
  // outer index replaces the 9 written in the texts.
  FeldReferenzListenIterator felder({{-2, 1}, {-2, 3}}, {{"A@-2@9@1-2", {}}, {"B@-2@9@1", {}}});
  EXPECT_EQ(felder.naechster(), IdentifierImpl("A", {1, 1}, -2));
  EXPECT_EQ(felder.naechster(), IdentifierImpl("A", {1, 2}, -2));
  EXPECT_EQ(felder.naechster(), IdentifierImpl("B", {1, 1}, -2));
  felder.ueberspringeKombination();  // nothing is left of the first
  EXPECT_EQ(felder.naechster(), IdentifierImpl("A", {2, 1}, -2));
  // Drops what remains for outer index 2, namely A {2, 2} and B {2, 1}, and goes on with index 3.
  felder.ueberspringeKombination();
  EXPECT_EQ(felder.naechster(), IdentifierImpl("A", {3, 1}, -2));
  felder.ueberspringeKombination();
  EXPECT_FALSE(felder.hatNaechsten());
  // Past the end this iterator returns an identifier with an empty name, where the position of an
  // IndexBereich throws.
  EXPECT_EQ(felder.naechster().getName(), "");
}

TEST(Anwendbarkeit, NeedsAMatchingPatternOnceThereIsASet) {
  // The set maps a field name to its patterns. Without a set everything applies, but once there is
  // one, a name that is not listed does not.
  const AnwendbarkeitsMenge menge = {{"A", {{"A", {0, 3}, 0}}}};
  EXPECT_TRUE(istAnwendbar(nullptr, IdentifierImpl("B", {1, 1}, -2)));
  EXPECT_TRUE(istAnwendbar(&menge, IdentifierImpl("A", {7, 3}, 5)));
  EXPECT_FALSE(istAnwendbar(&menge, IdentifierImpl("A", {7, 2}, 5)));
  EXPECT_FALSE(istAnwendbar(&menge, IdentifierImpl("B", {7, 3}, 5)));
}

}  // namespace
}  // namespace queltorules_30_0
