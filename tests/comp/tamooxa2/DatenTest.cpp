/*
 * Pins down how payload blocks store, order, compare, print and name their fields. The tests on
 * OXADaten fill a block through identifiers and read it back by lookup or iterator, so that sort
 * order and equality show in plain strings. Others check the texts built from an identifier, the
 * log output of a list, and the lookups that have to throw. Most need no host; the dump test uses
 * the fixture to capture the log.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/daten/Metadaten.h"
#include "comp/tamooxa2/daten/OXAErklDaten.h"
#include "comp/tamooxa2/logging/Log.h"
#include "rules/values/IdentifierImpl.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using rules::IdentifierImpl;

// Equals OXAIdentifier("/A/B", {1, 1}) in all but the context, so a test can show that the context
// alone makes a separate field. The caller owns what clone returns.
struct InAnderemKontext : rules::IIdentifier {
  const std::string& getName() const override { return feld.getName(); }
  const std::vector<int>& getIndizes() const override { return feld.getIndizes(); }
  int getUntersachbereich() const override { return feld.getUntersachbereich(); }
  const std::string& getKontext() const override { return kontext; }
  InAnderemKontext* clone() const override { return new InAnderemKontext(*this); }

  OXAIdentifier feld{"/A/B", {1, 1}};
  std::string kontext = "ZWEITE";
};

// Starts at the iterator's current position and leaves it past the end, so an iterator serves for
// one call.
std::string werteAb(OXADatenIterator& iterator) {
  std::string werte;
  for (; iterator.istGueltig(); iterator.weiterschalten()) werte += iterator.getWert();
  return werte;
}

// Each value is the rank its field should get, and the fields go in out of order. The ranks show
// the sort keys: name, then sub-area ("6" with sub-area 1 follows "5" despite its smaller
// indices), then indices, then context ("4" before "5").
TEST(OXADaten, KeepsOneValuePerIdentifierInOrder) {
  OXADaten block("");
  block.setWert(OXAIdentifier("/A/Ä", {1, 1}), "7");
  block.setWert(IdentifierImpl("/A/B", {0, 0}, 1), "6");
  block.setWert(OXAIdentifier("/A/B", {1, 1, 1}), "5");
  block.setWert(InAnderemKontext(), "4");
  block.setWert(OXAIdentifier("/A/B", {1, 1}), "replaced");
  block.setWert(OXAIdentifier("/A/B", {0, 1}), "2");
  block.setWert(OXAIdentifier("/A/B", {-1, 5}), "1");
  // Sub-area -2 is what an OXAIdentifier has as well, so this overwrites "replaced": eight calls
  // leave seven values.
  block.setWert(IdentifierImpl("/A/B", {1, 1}, -2), "3");

  const std::unique_ptr<OXADatenIterator> alle(block.getIterator());
  EXPECT_EQ(werteAb(*alle), "1234567");
  EXPECT_THROW(alle->getIdentifier(), std::out_of_range);
  EXPECT_EQ(werteAb(*block.getIteratorAb(InAnderemKontext())), "4567");
  // The start has to be an exact match: "/A/Ä" would come next after "/A/C", yet there is no
  // iterator.
  EXPECT_EQ(block.getIteratorAb(OXAIdentifier("/A/C", {1, 1})), nullptr);
  EXPECT_EQ(block.getWert(OXAIdentifier("/A/B", {1, 2})), "");
  EXPECT_EQ(block.getWert(nullptr), "");
}

TEST(OXADaten, SharesIdentifiersButNotValuesThroughAPool) {
  const auto pool = std::make_shared<IdentifierPool>();
  const OXAIdentifier feld("/A/B", {1, 1});
  OXADaten erster("/p", pool);
  OXADaten zweiter("/p", pool);
  // An empty value still counts as present, and the shared pool does not make the field appear in
  // the second block.
  erster.setWert(feld, "");
  EXPECT_TRUE(erster.findWert(feld));
  EXPECT_FALSE(zweiter.findWert(feld));
  zweiter.setWert(feld, "x");
  EXPECT_FALSE(erster == zweiter);

  // Equality looks at the contents and the product name, not at which pool holds the identifiers.
  OXADaten mitEigenemPool("/p");
  mitEigenemPool.setWert(feld, "x");
  EXPECT_TRUE(zweiter == mitEigenemPool);
  mitEigenemPool.setProduktName("anders");
  EXPECT_FALSE(zweiter == mitEigenemPool);
}

TEST(OXADaten, RefusesFewerThanTwoIndices) {
  OXADaten block("");
  // IdentifierImpl accepts a single index, so it is the block that refuses it, on reading as well
  // as on writing.
  const IdentifierImpl feld("/A", {1}, -2);
  EXPECT_THROW(block.getWert(feld), std::invalid_argument);
  EXPECT_THROW(block.setWert(feld, "x"), std::invalid_argument);
  EXPECT_THROW(OXAIdentifier("/A", {}), std::invalid_argument);
}

TEST(OXAIdentifier, IsWrittenAsPathOrShortText) {
  EXPECT_EQ(OXADaten("/N[2]").getXPath(OXAIdentifier("/A/B/C", {1, 2, 3})), "/N[2]/A[1]/B[2]/C[3]");
  // With fewer indices than steps, the first index goes to the first step, the last to the last
  // step, and a step between gets "*".
  EXPECT_EQ(bildeXPath(OXAIdentifier("/A/B/C", {4, 7})), "/A[4]/B[*]/C[7]");
  EXPECT_EQ(bildeXPath(OXAIdentifier("x/A", {4, 5, 7})), "/A[7]");
  EXPECT_EQ(bildeXPath(OXAIdentifier("A", {4, 7})), "");
  // The short text keeps the last step with the first and last index; the 5 is dropped. A sub-area
  // is added after "@" only when one is set.
  EXPECT_EQ(OXAIdentifier("/A/B/C", {4, 5, 7}).toString(), "C/4.7");
  EXPECT_EQ(OXAIdentifier(IdentifierImpl("C", {4, 7}, 3)).toString(), "C/4.7@3");
  EXPECT_EQ(getWurzelName(OXAIdentifier("/Ab/C", {1, 1})), "Ab");
  // A name of one step has no root above the field, so the result is empty.
  EXPECT_EQ(getWurzelName(OXAIdentifier("/Ab", {1, 1})), "");
}

TEST_F(FrameTest, TheListDumpsFieldsWithoutValues) {
  fake.logAllLevels();
  addBlock("1").setWert(OXAIdentifier("/A/B", {1, 2}), "geheim");
  liste->add(std::make_shared<OXAErklDaten>());
  // A null logger is accepted and writes nothing: the lines expected below come from the second
  // dump alone. They give name and indices but not "geheim".
  liste->dump(nullptr);
  liste->dump(getLogger());
  EXPECT_THAT(fake.log, ElementsAre("2 OXANutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:",
                                    "1 OXANutzdatenListe  - 1. Nutzdatensatz:", "1 OXADaten  Nutzdaten mit 1 Feldern.",
                                    "1 OXADaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT",
                                    "1 OXANutzdatenListe  - 2. Nutzdatensatz:",
                                    "2 OXAErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
                                    "1 OXADaten  Nutzdaten mit 0 Feldern."));
  EXPECT_THROW(liste->get(2), std::out_of_range);
}

TEST(OXAErklDaten, StoresTheVorsatzAndKeepsTheFirstPrivateNumber) {
  OXAErklDaten block;
  block.setVorsatzwert(Vorsatzfeld::Unterfallart, "10");
  const OXAIdentifier feld("/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1});
  EXPECT_EQ(block.getWert(feld), "10");
  // For a field of the Vorsatz this block gives the short text instead of a path.
  EXPECT_EQ(block.getXPath(&feld), "unterfallart/1.1");

  block.addPrivateKennnummer(feld, "a");
  // A second number for the same field throws and leaves the first in place.
  EXPECT_THROW(block.addPrivateKennnummer(feld, "b"), PrivateKennnummerFehler);
  EXPECT_EQ(block.getPrivateKennnummer(feld), "a");
}

TEST(Metadaten, GiveThePathOfAFieldOrSayWhyNot) {
  FakeValidator validator;
  EXPECT_EQ(getMetaPfadName("/Bericht/Ort", validator.getMeta()), "/Bericht/Ort");
  EXPECT_THAT([&] { getMetaPfadName("X", validator.getMeta()); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::StrEq("Meta-Informationen zum Feld \"X\" koennen nicht geladen werden")));
}

}  // namespace

}  // namespace tamo::oxa2
