/*
 * Pins down how field identifiers act as patterns, as owners of a referenced field and as keys of
 * the value store, and how paths are split and printed. Each test builds its own objects, so
 * nothing carries over from one to the next.
 */
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "rules/values/DatenImpl.h"
#include "rules/values/Pfade.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;

// A zero is a wildcard only on the side that asks, and the index lists must have equal length: {0,
// 3} takes {7, 3} but not {7, 3, 1}. The last check has a zero index yet fails, because sub-area 4
// is not 5.
TEST(Identifier, ZeroInAPatternMatchesEveryIndexAndSubArea) {
  const IdentifierImpl muster("A", {0, 3}, 0);
  EXPECT_TRUE(muster.passt(IdentifierImpl("A", {7, 3}, 5)));
  EXPECT_FALSE(muster.passt(IdentifierImpl("A", {7, 3, 1}, 5)));
  EXPECT_FALSE(muster.passt(IdentifierImpl("A", {7, 4}, 5)));
  EXPECT_FALSE(muster.passt(IdentifierImpl("B", {7, 3}, 5)));
  EXPECT_FALSE(IdentifierImpl("A", {0, 3}, 4).passt(IdentifierImpl("A", {7, 3}, 5)));
}

TEST(Identifier, ACloneOutlivesTheFieldThatTheOriginalRefersTo) {
  // This constructor takes the sub-area as the first entry of the vector: {4, 1, -4} means indices
  // {1, -4} in sub-area 4.
  auto original = std::make_unique<IdentifierImpl>("A", std::vector{4, 1, -4}, "Kategorie",
                                                   Verweis(new IdentifierImpl("B", 1, 2, 3)));
  const std::unique_ptr<IdentifierImpl> kopie(original->clone());
  // The original has to go before the checks, otherwise a clone that merely shared the referenced
  // field would pass as well.
  original.reset();
  EXPECT_EQ(*kopie->getVerweis().getIdentifier(), IdentifierImpl("B", {1, 2}, 3));
  // Equality ignores category and reference: the copy has both, the expected identifier neither.
  EXPECT_EQ(*kopie, IdentifierImpl("A", {1, -4}, 4));
}

TEST(Daten, IteratesInIdentifierOrderAndKeepsTheFirstValue) {
  DatenImpl daten;
  // Each value is its expected place in the iteration, and insertion runs backwards. Name sorts
  // first, then sub-area (-2 before 0, although {2} is greater than {1}), then the indices, with a
  // prefix before its extension.
  daten.setWert(IdentifierImpl("Ä", {1}, -2), "5");
  daten.setWert(IdentifierImpl("A", {1}, 0), "4");
  daten.setWert(IdentifierImpl("A", {2}, -2), "3");
  daten.setWert(IdentifierImpl("A", {1, 2, 1}, -2), "2");
  daten.setWert(IdentifierImpl("A", {1, 2}, -2), "1");
  // Category and reference are not part of the key, so this meets the entry holding "1" and the
  // new value is dropped.
  daten.setWert(IdentifierImpl("A", {1, 2}, -2, "Kategorie", Verweis("x")), "verloren");

  std::string werte;
  const std::unique_ptr<IDatenIterator> iterator(daten.getIterator());
  for (; iterator->istGueltig(); iterator->weiterschalten()) werte += iterator->getWert();
  EXPECT_EQ(werte, "12345");
  EXPECT_THROW(iterator->getIdentifier(), std::out_of_range);
  EXPECT_EQ(daten.getWert(IdentifierImpl("A", {2}, -2)), "3");
  EXPECT_EQ(daten.getWert(IdentifierImpl("A", {3}, -2)), "");
}

TEST(Daten, PathTextShowsMiddleIndicesOnlyWhenEveryPartHasOne) {
  const DatenImpl daten;
  EXPECT_EQ(daten.getXPath(IdentifierImpl("A/B/C", {1, 2, 3}, -2)), "/[]/A[1]/B[2]/C[3]");
  // With two indices for three parts, the first and last parts get them and the middle bracket
  // stays empty. Sub-area -2 prints as an empty bracket too, while 4 prints as [4].
  EXPECT_EQ(daten.getXPath(IdentifierImpl("A/B/C", {1, 3}, -2)), "/[]/A[1]/B[]/C[3]");
  EXPECT_EQ(daten.getXPath(IdentifierImpl("A", {2}, 4)), "/[4]/A[2]");
  EXPECT_THROW(daten.getXPath(IdentifierImpl("A", {}, 4)), std::invalid_argument);
}

TEST(Pfade, TakeAPathAndItsIndicesApart) {
  EXPECT_EQ(letzterPfadteil("/A/B"), "B");
  EXPECT_EQ(letzterPfadteil("A"), "");
  EXPECT_EQ(pfadOhneLetztenTeil("/A/B"), "/A");
  EXPECT_EQ(ersterPfadteil("/A/B"), "A");
  EXPECT_EQ(ersterPfadteil("A/B"), "");
  const IdentifierImpl feld("A", {1, 2}, 7);
  EXPECT_THAT(usbUndIndizes(feld), ElementsAre(7, 1, 2));
  EXPECT_THAT(usbUndIndizesOhneLetzten(feld), ElementsAre(7, 1));
  EXPECT_TRUE(gleicheIndizesAb({1, 2}, {9, 2}, 1));
  // Starting at position 2 leaves nothing to compare, and that counts as unequal even for
  // identical lists.
  EXPECT_FALSE(gleicheIndizesAb({1, 2}, {1, 2}, 2));
}

}  // namespace
}  // namespace queltorules_30_0
