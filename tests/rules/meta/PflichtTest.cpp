/*
 * Checks which fields become mandatory once others are given, and whether a part of a field set is
 * itself mandatory. Compact texts are parsed into identifier sets, the sets go as pointers to the
 * keys PflichtFelder and PflichtmengenPruefung, and the answers are turned back into values that
 * can be compared. Tests that add rules first fill the rule lists of the fixture and then hand
 * them to the data kind with uebergib.
 */
#include <optional>
#include <set>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/values/Text.h"
#include "tests/support/Meldung.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;
using Menge = MetaLokalePflichtInfo::Menge;

MetaLokalePflichtInfo::Felder felder(std::string_view text) {
  MetaLokalePflichtInfo::Felder liste;
  for (const auto& teil : split(text, ';')) liste.push_back(parseFeldIndexAngabe(teil));
  return liste;
}

/// Written like "Name[1,1];Titel[3][2,1]", where 3 is a sub-area above 1.
Menge menge(std::string_view text) {
  Menge ergebnis;
  // Sub-area 1 counts as having none: Titel[1][2,1] is stored with KeinUntersachbereich, while
  // Titel[3][2,1] keeps 3.
  for (const auto& [name, indizes, usb] : felder(text))
    ergebnis.emplace(name, indizes, usb == 1 ? KeinUntersachbereich : usb);
  return ergebnis;
}

/// Callers hold identifiers in a set ordered by address, or in one ordered by value.
using NachAdresse = std::set<const IIdentifier*>;

// The result points into werte, so the Menge passed in has to outlive it; callers keep it in a
// named local.
template <typename Zeiger>
Zeiger zeiger(const Menge& werte) {
  Zeiger ergebnis;
  for (const auto& wert : werte) ergebnis.insert(&wert);
  return ergebnis;
}

class PflichtTest : public testing::Test {
 protected:
  /// Asks with either kind of set, and expects the same answer in the kind that was asked with.
  std::optional<Menge> pflichtFelder(std::string_view angegeben) const {
    auto nachWert = pflichtFelderAls<IdentifierMenge>(angegeben);
    EXPECT_EQ(pflichtFelderAls<NachAdresse>(angegeben), nachWert) << angegeben;
    return nachWert;
  }

  std::optional<bool> istPflicht(std::string_view ganz, std::string_view angegeben) const {
    auto nachWert = istPflichtAls<IdentifierMenge>(ganz, angegeben);
    EXPECT_EQ(istPflichtAls<NachAdresse>(ganz, angegeben), nachWert) << ganz << " / " << angegeben;
    return nachWert;
  }

  template <typename Zeiger>
  std::optional<Menge> pflichtFelderAls(std::string_view angegeben) const {
    const Menge werte = menge(angegeben);
    const auto antwort = meta->getWertParams("PflichtFelder", {zeiger<Zeiger>(werte)});
    // No answer becomes nullopt, an answer without fields an empty Menge, and the tests tell the
    // two apart.
    if (antwort.empty()) return std::nullopt;
    Menge ergebnis;
    for (const auto* feld : boost::any_cast<const Zeiger&>(antwort)) {
      // The caller owns the returned identifiers: the value is copied into ergebnis, then
      // unique_ptr deletes the original at the end of the statement.
      ergebnis.emplace(*std::unique_ptr<const IIdentifier>(feld));
    }
    return ergebnis;
  }

  template <typename Zeiger>
  std::optional<bool> istPflichtAls(std::string_view ganz, std::string_view angegeben) const {
    // Whole and part are separate sets, so the same field has two addresses. A search by pointer
    // in a NachAdresse would find nothing; the comparison has to go by value.
    const Menge werte = menge(ganz), teil = menge(angegeben);
    const auto antwort = meta->getWertParams("PflichtmengenPruefung", {zeiger<Zeiger>(werte), zeiger<Zeiger>(teil)});
    return antwort.empty() ? std::nullopt : std::optional(boost::any_cast<bool>(antwort));
  }

  void uebergib() { meta->setPflichtInfos(&additivFelder, &additivMengen, &vordruckFelder, &vordruckMengen); }

  std::unique_ptr<MetaDatenartVZApp> meta = testdatenart::erzeuge();
  MetaDatenartVZApp::PflichtInfos additivFelder, additivMengen, vordruckFelder, vordruckMengen;
};

TEST_F(PflichtTest, ReadsFieldsWithIndices) {
  const auto angabe = parseFeldIndexAngabe("Titel[-1][2,-1]");
  EXPECT_EQ(angabe.name, "Titel");
  EXPECT_EQ(angabe.untersachbereich, -1);
  EXPECT_THAT(angabe.indizes, ElementsAre(2, -1));
  EXPECT_THROW(parseFeldIndexAngabe("Titel"), std::invalid_argument);
  EXPECT_THROW(parseFeldIndexAngabe("Titel[a]"), boost::bad_lexical_cast);
  EXPECT_THROW(parseFeldIndexAngabe("Titel["), boost::bad_lexical_cast);
  EXPECT_THROW(MetaLokalePflichtInfo(meta.get(), {}, "Bericht", "1"), std::invalid_argument);
}

TEST_F(PflichtTest, OnlyInstanceMatchesAnyInstance) {
  const auto& fassade = *meta->getMetaDataValidierung();
  // In the first and third position 1 and 0 match, as there is just one instance to mean. In the
  // second, which repeats, 0 on the left covers instances 2 and 4, but a concrete 1 does not cover
  // 0.
  EXPECT_TRUE(deckt(menge("Betrag[1,1,1]"), menge("Betrag[0,1,0]"), fassade));
  EXPECT_FALSE(deckt(menge("Betrag[1,1,1]"), menge("Betrag[1,0,1]"), fassade));
  EXPECT_TRUE(deckt(menge("Betrag[1,0,1]"), menge("Betrag[1,2,1];Betrag[1,4,1]"), fassade));
}

TEST_F(PflichtTest, OpenPositionsSpanTheInstancesWithinTheRanges) {
  // Instance 6 lies outside 2-5 and is left out. The others span 2 to 4, so 3 is filled in
  // although it was not given, and 5 is not.
  const MetaLokalePflichtInfo info(meta.get(), felder("Name[1,1]"), felder("Notiz[1,-1]"), "1-1", "2-5");
  Menge ergebnis;
  info.sammleZweiteWennAlleErstenAngegeben(menge("Name[1,1];Notiz[1,2];Notiz[1,4];Notiz[1,6]"), -2, ergebnis);
  EXPECT_EQ(ergebnis, menge("Notiz[1,2];Notiz[1,3];Notiz[1,4]"));
}

TEST_F(PflichtTest, MandatoryFieldsComeFromTheFormAndFromRules) {
  // An index of -1 is open and takes the same instance on both sides: Betrag in 2 and 4 requires
  // Kennung in 2 and 4. The range 1-2 of the second rule limits the instance, so Nummer in 2
  // requires Wert and Nummer in 3 does not.
  additivFelder.emplace_back(meta.get(), felder("Betrag[1,-1,1]"), felder("Kennung[1,-1,1]"), "", "");
  additivFelder.emplace_back(meta.get(), felder("Nummer[-1][-1,1]"), felder("Wert[-1][-1,1,1]"), "1-2", "");
  uebergib();
  EXPECT_EQ(pflichtFelder("/Bericht/Posten/Betrag[1,2,1];Betrag[1,4,1]"),
            menge("/Bericht/Name[1,0];/Bericht/Posten/Kennung[1,2,1];/Bericht/Posten/Kennung[1,4,1]"));
  EXPECT_EQ(pflichtFelder("Nummer[3][2,1]"), menge("/Anlage/Titel[3][2,0];/Anlage/Zeile/Wert[3][2,1,1]"));
  EXPECT_EQ(pflichtFelder("Nummer[3][3,1]"), Menge());
  // Instances 1 and 3 span 2 as well, where Titel is required, although nothing was given in 2.
  // Instance 3 alone, as above, does not reach it.
  EXPECT_EQ(pflichtFelder("Wert[3][1,1,1];Wert[3][3,1,1]"), menge("/Anlage/Titel[3][2,0]"));
  EXPECT_EQ(pflichtFelder("Ort[1,1];Titel[3][1,1]"), menge("/Bericht/Name[0,0]"));
  // Fields from two different sub-areas and unknown fields get no answer. The empty set above is
  // an answer: nothing is mandatory.
  EXPECT_EQ(pflichtFelder("Titel[2][1,1];Titel[3][1,1]"), std::nullopt);
  EXPECT_EQ(pflichtFelder("Fremd[1,1]"), std::nullopt);
}

TEST_F(PflichtTest, EveryKindOfRuleCanMakeASetMandatory) {
  // Once Summe and Anzahl are given, Summe and Quote are required. Quote is not in the whole, so
  // Summe alone forms a mandatory set there, while Anzahl does not.
  additivFelder.emplace_back(meta.get(), felder("Summe[1,1];Anzahl[1,1]"), felder("Summe[1,1];Quote[1,1]"), "", "");
  additivMengen.emplace_back(meta.get(), felder("Ort[1,1];Konto[1,1];Farbe[1,1]"), felder("Ort[1,1];Konto[1,1]"), "",
                             "");
  // With an empty first set the rule needs nothing to be given: Roh is mandatory beside Notiz. The
  // empty list is written with its type because emplace_back cannot deduce a bare {}.
  additivMengen.emplace_back(meta.get(), MetaLokalePflichtInfo::Felder(), felder("Roh[1,1]"), "", "",
                             MetaLokalePflichtInfo::LeereMenge());
  vordruckFelder.emplace_back(meta.get(), felder("Stichtag[1,1];Erstellt[1,1]"), "Bericht", "0-0");
  vordruckMengen.emplace_back(meta.get(), felder("Titel[-1][-1,1];Nummer[-1][-1,1]"), "Anlage", "1-3");
  uebergib();
  // A part equal to the whole is mandatory, as Notiz shows without a rule of its own. A part
  // outside the whole, Konto against Ort, gets no answer.
  const struct {
    const char* ganz;
    const char* angegeben;
    std::optional<bool> antwort;
  } faelle[] = {{"Notiz[1,1]", "Notiz[1,1]", true},
                {"Notiz[1,1];Name[0,0]", "Name[0,0]", true},
                {"Notiz[1,1];Roh[1,1]", "Roh[1,1]", true},
                {"Notiz[1,1];Stichtag[1,1]", "Stichtag[1,1]", true},
                {"Titel[2][1,1];Stichtag[1,1]", "Stichtag[1,1]", false},
                {"Titel[2][3,1];Nummer[2][3,1];Wert[2][3,1,1]", "Titel[2][3,1];Nummer[2][3,1]", true},
                {"Titel[2][3,1];Nummer[2][3,1]", "Titel[2][3,1]", false},
                {"Summe[1,1];Anzahl[1,1]", "Summe[1,1]", true},
                {"Summe[1,1];Anzahl[1,1]", "Anzahl[1,1]", false},
                {"Ort[1,1];Konto[1,1];Farbe[1,1]", "Ort[1,1];Konto[1,1]", true},
                {"Ort[1,1];Konto[1,1];Farbe[1,1]", "Ort[1,1]", false},
                {"Ort[1,1]", "Konto[1,1]", std::nullopt}};
  for (const auto& [ganz, angegeben, antwort] : faelle)
    EXPECT_EQ(istPflicht(ganz, angegeben), antwort) << ganz << " / " << angegeben;
}

TEST_F(PflichtTest, QueriesRejectWrongParameters) {
  EXPECT_EQ(meldungVon<std::invalid_argument>([&] { istPflicht("Fremd[1,1]", "Ort[1,1]"); }),
            "Feld <Fremd> in Regelmenge nicht definiert");
  const Menge ort = menge("Ort[1,1]");
  const std::vector<const IIdentifier*> liste = {&*ort.begin()};
  // Wrong types are reported with the same message as a wrong count, even when two parameters were
  // passed.
  for (const auto& params : {MetaParameter{}, MetaParameter{1, 2}, MetaParameter{liste, zeiger<NachAdresse>(ort)}}) {
    EXPECT_EQ(meldungVon([&] { meta->getWertParams("PflichtmengenPruefung", params); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
  }
  // A parameter of neither set type is no set to evaluate.
  for (const auto& params : {MetaParameter{liste}, MetaParameter{boost::any()}, MetaParameter{1}}) {
    EXPECT_TRUE(meta->getWertParams("PflichtFelder", params).empty());
  }
  // A null identifier makes a set unusable.
  for (const boost::any& mitNull :
       {boost::any(NachAdresse{nullptr, &*ort.begin()}), boost::any(IdentifierMenge{nullptr})}) {
    EXPECT_TRUE(meta->getWertParams("PflichtFelder", {mitNull}).empty());
    EXPECT_EQ(meldungVon([&] {
                meta->getWertParams("PflichtmengenPruefung", {zeiger<NachAdresse>(ort), mitNull});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
  }
}

TEST_F(PflichtTest, TheUnknownFieldNamedDoesNotDependOnAddresses) {
  for (const auto& [vorn, hinten] : {std::pair("Fremd", "Anders"), std::pair("Anders", "Fremd")}) {
    // Array elements have rising addresses, so vorn comes first in the address-ordered set. The
    // message names Anders in both runs, so the choice follows the name and not the position.
    const IdentifierImpl felder[] = {{vorn, {1, 1}, KeinUntersachbereich}, {hinten, {1, 1}, KeinUntersachbereich}};
    const NachAdresse beide = {&felder[0], &felder[1]};
    EXPECT_EQ(meldungVon<std::invalid_argument>([&] {
                meta->getWertParams("PflichtmengenPruefung", {beide, beide});
              }),
              "Feld <Anders> in Regelmenge nicht definiert")
        << vorn << " before " << hinten;
  }
}

}  // namespace
}  // namespace queltorules_30_0
