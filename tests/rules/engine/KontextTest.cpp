/*
 * Pins down how rule code reads data: which sub-area and which instance an address such as
 * Titel@1@2@1 reaches, and what comes back when there is none. A test picks a data kind, fills it
 * with setze and runs a lambda inside a rule, where the controller answers from that data.
 * UsbZuordnung and ValidierungsKontext are also tried directly, without a run. The data kind has
 * to be chosen before setze, because the names are looked up in it. Numbers are compared through
 * kurz, whose "+" and "-" show that a result may still change.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "tests/rules/engine/Lauf.h"

namespace queltorules_30_0 {
namespace {

using Kontext = Lauf;

TEST_F(Kontext, NumbersSubAreasInOrderOfAppearance) {
  // Anlage has no index field here, so internal numbers follow first appearance: 5 becomes 1, 2
  // becomes 2, 5 is 1 again, 7 becomes 3, and 0 stays 0.
  nimmVariante();
  UsbZuordnung zuordnung(*meta());
  std::vector<int> intern;
  for (const int usb : {5, 2, 5, 7, 0}) intern.push_back(zuordnung.internerUsb(IdentifierImpl("Titel", {1, 1}, usb)));
  EXPECT_EQ(intern, (std::vector{1, 2, 1, 3, 0}));
  // Name belongs to a form without sub-areas, so its number passes through unchanged. Wert shares
  // the numbering built up by Titel. Number 4 was not assigned: the lookup by field then yields 1,
  // the one by text "0".
  EXPECT_EQ(zuordnung.internerUsb(IdentifierImpl("Name", {1, 1}, 8)), 8);
  EXPECT_EQ(zuordnung.externerUsb(IdentifierImpl("Wert", {2, 1, 1}, 3)), 7);
  EXPECT_EQ(zuordnung.externerUsb(IdentifierImpl("Wert", {2, 1, 1}, 4)), 1);
  EXPECT_EQ(zuordnung.externerUsbText(1), "5");
  EXPECT_EQ(zuordnung.externerUsbText(4), "0");
}

TEST_F(Kontext, MatchesSubAreasOfFormInstancesByTheirIndexField) {
  // The value 30 stands in sub-area 1 of the first Anlage and in sub-area 4 of the second. Both
  // therefore count as the same internal sub-area, and Titel@1@2@1 reads the value stored under 4.
  // Two distinct index values, 30 and 10, give the count of 2.
  setze({{"Nummer", {1, 1}, "30", 1},
         {"Nummer", {1, 1}, "10", 2},
         {"Nummer", {2, 1}, "30", 4},
         {"Titel", {1, 1}, "eins", 1},
         {"Titel", {2, 1}, "zwei", 4},
         {"Wert", {2, 1, 1}, "falsch", 4}});
  inRegel([](auto& c) {
    EXPECT_TRUE(c.pruefeUsbIndexFelder());
    EXPECT_EQ(c.getString({}, "Titel@1@1@1").getWert(), "eins");
    EXPECT_EQ(c.getString({}, "Titel@1@2@1").getWert(), "zwei");
    EXPECT_TRUE(c.getString({}, "Wert@1@2@1@1").istNichtPruefungsrelevant());
    EXPECT_EQ(kurz(c.getAnzahlUntersachbereiche()), "2+");
    EXPECT_EQ(c.ersetzePlatzhalter({"Titel", {1, 1}, 2}, "$#Usb$"), "10");
    EXPECT_EQ(c.hatLueckeInUntersachbereichen({}, "Anlage", 0, 0, ""), WahrSolangeOffen);
  });
}

TEST_F(Kontext, TellsTheSubAreaIndexFieldFromItsNamesake) {
  nimmVarianteMitGleichenNamen();
  // Both fields end in Nummer and carry a value in sub-area 2. Only the "7" of Nummer_2 may label
  // the sub-area; "30" would mean that the lookup went by the last part of the path.
  setze({{"Nummer", {1, 1}, "30", 2}, {"Nummer_2", {1, 1, 1}, "7", 2}});
  inRegel([](auto& c) {
    EXPECT_TRUE(c.pruefeUsbIndexFelder());
    EXPECT_EQ(c.ersetzePlatzhalter({"Titel", {1, 1}, 1}, "$#Usb$"), "7");
  });
}

TEST_F(Kontext, NoticesSubAreasThatCannotBeToldApart) {
  // The second value either repeats index 1 in another sub-area or creates a sub-area that has no
  // index value at all.
  for (const Wert& zweiter : {Wert{"Nummer", {1, 1}, "1", 2}, Wert{"Titel", {1, 1}, "ohne", 2}}) {
    setze({{"Nummer", {1, 1}, "1", 1}, zweiter});
    inRegel([](auto& c) {
      c.setAktuelleRegel("R", 0, false);
      EXPECT_FALSE(c.pruefeUsbIndexFelder());
      EXPECT_EQ(c.hatLueckeInUntersachbereichen({}, "Anlage", 0, 0, ""), Falsch);
    });
    EXPECT_THAT(logger.lines, testing::Contains("info: Regel <R> wird nicht ausgewertet. Regel wird nicht ausgewertet, "
                                                "da nicht alle USB Index Felder korrekt angegeben sind."));
  }
  // An index value has to be a whole number, so "1,5" ends in the exception of the conversion.
  EXPECT_THROW(UsbZuordnung(*meta()).merkeUsbIndexfeld(IdentifierImpl("Nummer", {1, 1}, 1), "1,5"),
               boost::bad_lexical_cast);
}

TEST_F(Kontext, FindsInstancesByKey) {
  setze({{"Kennung", {1, 2, 1}, "A"},
         {"Kennung", {1, 4, 1}, "B"},
         {"Betrag", {1, 2, 1}, "2,00"},
         {"Betrag", {1, 4, 1}, "4,00"},
         {"Menge", {1, 4, 3, 1}, "7"},
         {"Faellig", {1, 4, 1}, "nie"},
         {"Name", {1, 1}, "B"},
         {"Ort", {1, 1}, ""},
         {"Farbe", {1, 1}, "g"}});
  inRegel([](auto& c) {
    // The -4 marks the index to be found by the key after the #. "A" is the Kennung of Posten 2,
    // so the amount is 2. The key can also come from a field: Name holds "B", which leads to
    // Posten 4. An unknown key gives an open zero, an empty key field a result that is not
    // relevant.
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#\"A\"")), "2");
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#Name@-2@1@1")), "4");
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#\"C\"")), "0+-");
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#Ort@-2@1@1")), "?");
    EXPECT_EQ(kurz(c.getZahl({}, "Faellig@-2@1@-4@1#\"B\"")), "?");
    EXPECT_EQ(c.getString({}, "Farbe@-2@1@1->Ton").getWert(), "kalt");
    EXPECT_TRUE(c.getString({}, "Farbe@-2@1@1->Glanz").wertFehlt());
    EXPECT_TRUE(c.getString({}, "Name@-2@1@1->Ton").wertFehlt());
  });
  // Only Betrag and Kennung are requested in the partial check. A literal key still works, but
  // Name is not among the requested fields, so a key taken from it makes the result irrelevant.
  const IdentifierImpl betrag("Betrag", {1, 0, 1}, -2);
  const IdentifierImpl kennung("Kennung", {1, 0, 1}, -2);
  inTeilregel({betrag, kennung}, [](auto& c) {
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#\"A\"")), "2");
    EXPECT_EQ(kurz(c.getZahl({}, "Betrag@-2@1@-4@1#Name@-2@1@1")), "?");
  });
}

TEST_F(Kontext, FiltersLargeRangesWithoutLosingValues) {
  nimmVariante();
  std::vector<Wert> werte = {{"Titel", {2, 1}, "T", 1}, {"Wert", {1, 200, 1}, "1000,00", 1}};
  // Form 2 has 100 filled rows of 1,00 and form 1 a single row of 1000,00 at the upper limit of
  // 200. The full range adds up to 1100, and the key "T" leaves only the 100 of form 2.
  for (int zeile = 2; zeile <= 200; zeile += 2) werte.push_back({"Wert", {2, zeile, 1}, "1,00", 1});
  setze(werte);
  inRegel([](auto& c) {
    EXPECT_EQ(kurz(c.getSumme({}, "Wert@1@1-2@1-200@1")), "1100+-");
    EXPECT_EQ(kurz(c.getSumme({}, "Wert@1@-4@1-200@1#\"T\"")), "100+-");
    EXPECT_EQ(kurz(c.getSummeDerProdukte({}, "Wert@1@2@1-200@1,Wert@1@2@1-200@1")), "100+-");
    EXPECT_EQ(kurz(c.getAnzahlAngegeben({}, "Z@1@1-3@1-200,Wert@1@1@1@1")), "101+");
  });
}

TEST_F(Kontext, GivesTheOnlyInstanceItsEnumerationKey) {
  nimmVariante();
  const auto art = [](auto& c) { return c.getString({}, "Art@-2@1@3@1"); };
  // Posten 3 exists through Menge alone and has no Art. As the only Posten it takes the first
  // enumeration value, "a", and can be found by that key.
  setze({{"Menge", {1, 3, 2, 1}, "7"}});
  inRegel([&](auto& c) {
    EXPECT_EQ(art(c).getWert(), "a");
    EXPECT_EQ(kurz(c.getZahl({}, "Menge@-2@1@-4@2@1#\"a\"")), "7");
  });
  // A partial check does not fill in the key, even though Art is requested.
  inTeilregel({{"Menge", {1, 0, 0, 1}, -2}, {"Art", {1, 0, 1}, -2}},
              [&](auto& c) { EXPECT_TRUE(art(c).istNichtPruefungsrelevant()); });

  setze({{"Menge", {1, 3, 2, 1}, "7"}, {"Art", {1, 3, 1}, "b"}});
  inRegel([&](auto& c) { EXPECT_EQ(art(c).getWert(), "b"); });
  // With Posten 3 and 4 present the key would be ambiguous, so Art stays missing.
  setze({{"Menge", {1, 3, 2, 1}, "7"}, {"Betrag", {1, 4, 1}, "1,00"}});
  inRegel([&](auto& c) { EXPECT_TRUE(art(c).wertFehlt()); });
}

TEST_F(Kontext, KeepsBothFormsOfTheLatestValue) {
  ValidierungsKontext kontext(meta());
  const IdentifierImpl farbe("Farbe", {1, 1}, -2);
  EXPECT_EQ(kontext.getDatenWert(farbe), "");
  kontext.speichereWert(farbe, "Rot", "r");
  // A second store replaces both forms together: getDatenWert returns the text as written, getWert
  // the key.
  kontext.speichereWert(farbe, "Blau", "bl");
  EXPECT_EQ(kontext.getDatenWert(farbe), "Blau");
  EXPECT_EQ(kontext.getWert(farbe), "bl");
  EXPECT_TRUE(kontext.hatFormularInstanzen("Bericht"));
  EXPECT_EQ(kontext.getAnzahlUntersachbereiche(), 0);
}

}  // namespace
}  // namespace queltorules_30_0
