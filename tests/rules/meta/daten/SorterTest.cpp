/*
 * Runs the "SortedData" request of the declaration's metadata on small stores and compares the
 * renumbered identifiers. The fixture builds a store from text, hands it over as a raw pointer and
 * then takes charge of whichever store comes back. The tests cover the sort order, stores that
 * stay as they were, failures and the types of the parameters.
 */
#include <gmock/gmock.h>

#include "rules/results/ErgebnisFacade.h"
#include "rules/results/ILogger.h"
#include "tests/rules/meta/daten/Lohndatenarten.h"

namespace queltorules_30_0::lohn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

// The expectations below show 1 sorting downwards (10,00 before 9,00) and 0 upwards (a before b).
constexpr SortInfoFeldDef kNachBetragUndName[] = {{"Betrag", 1}, {"Name", 0}, {}};
constexpr SortInfoFeldDef kNachEuro[] = {{"Euro", 0}, {}};
// /Z/Posten/Teil lies inside /Z/Posten, so its entries are sorted within their own parent and move
// along with it.
constexpr SortInfoDef kSortInfo[] = {
    {"/Z/Posten", kNachBetragUndName}, {"/Z/Posten/Teil", kNachEuro}, {"/Filiale/Kasse", kNachEuro}, {}};

struct Sorter : testing::Test {
  /// Whether the store was replaced. Either way it is in speicher afterwards, also after an exception.
  bool sortiere(const Texte& werte, const SortInfoDef* sortInfo = kSortInfo) {
    IDaten* vorher = daten(werte).release();
    // The fixture owns the store before the call, so that it is still there, and still freed, when
    // sorting throws.
    speicher.reset(vorher);
    const MetaDatenartVZApp meta = erklaerung(sortInfo);
    meta.getMetaDataValidierung()->setZeichensatz(std::vector<bool>(256, true));
    // The parameters are matched by their exact type, so the result has to be cast to its
    // interface pointer.
    const auto antwort = meta.getWertParams("SortedData", {vorher, static_cast<IErgebnis*>(&ergebnis)});
    const auto* nachher = boost::any_cast<const IDaten*>(antwort);
    // Gives up the old pointer without deleting it. If another store came back, the old one has
    // passed to the sorter; if the same one came back, the next line takes it over again.
    const bool ersetzt = nachher != speicher.release();
    speicher.reset(nachher);
    return ersetzt;
  }

  // Compares without order, since the new numbers are in the identifiers themselves.
  void erwarte(const Texte& werte) const { EXPECT_THAT(texte(*speicher), UnorderedElementsAreArray(werte)); }

  std::unique_ptr<const IDaten> speicher;
  ErgebnisFacade ergebnis;
};

// Item 7 has the largest amount and becomes 1. Items 2 and 4 tie at 9,00, so the name puts 4
// before 2. Item 1 has no amount and goes last. The comparison is numeric: as texts, 9,00 would
// beat 10,00 and 30 would precede 4.
TEST_F(Sorter, RenumbersByEachKeyInTurnAndPutsMissingValuesLast) {
  EXPECT_TRUE(sortiere({"/Z/Posten/Name:1.1.1=ohne", "/Z/Posten/Betrag:1.2.1=9,00", "/Z/Posten/Name:1.2.1=b",
                        "/Z/Posten/Betrag:1.4.1=9,00", "/Z/Posten/Name:1.4.1=a", "/Z/Posten/Betrag:1.7.1=10,00",
                        "/Z/Posten/Teil/Euro:1.7.1.1=30", "/Z/Posten/Teil/Euro:1.7.5.1=4", "/Z/Summe:1.1=28,00"}));
  erwarte({"/Z/Posten/Betrag:1.1.1=10,00", "/Z/Posten/Teil/Euro:1.1.1.1=4", "/Z/Posten/Teil/Euro:1.1.2.1=30",
           "/Z/Posten/Betrag:1.2.1=9,00", "/Z/Posten/Name:1.2.1=a", "/Z/Posten/Betrag:1.3.1=9,00",
           "/Z/Posten/Name:1.3.1=b", "/Z/Posten/Name:1.4.1=ohne", "/Z/Summe:1.1=28,00"});
}

// Only the first line of a name counts as key. Item 3 moves to the front, and the two items with
// "b" stay in order although their second lines, z and a, would swap them.
TEST_F(Sorter, KeepsFurtherLinesAndTheOrderOfTies) {
  sortiere({"/Z/Posten/Name:1.1.1=b", "/Z/Posten/Name:1.1.2=z", "/Z/Posten/Name:1.2.1=b", "/Z/Posten/Name:1.2.2=a",
            "/Z/Posten/Name:1.3.1=a"});
  erwarte({"/Z/Posten/Name:1.1.1=a", "/Z/Posten/Name:1.2.1=b", "/Z/Posten/Name:1.2.2=z", "/Z/Posten/Name:1.3.1=b",
           "/Z/Posten/Name:1.3.2=a"});
}

// Sub-area 1 is already in order. In sub-area 2 item 3 moves before item 1, and the numbering
// closes the gap.
TEST_F(Sorter, SortsEachSubAreaByItself) {
  sortiere({"/Filiale/Kasse/Euro:1.1.1:1=1", "/Filiale/Kasse/Euro:1.2.1:1=2", "/Filiale/Kasse/Euro:1.1.1:2=4",
            "/Filiale/Kasse/Euro:1.3.1:2=3"});
  erwarte({"/Filiale/Kasse/Euro:1.1.1:1=1", "/Filiale/Kasse/Euro:1.2.1:1=2", "/Filiale/Kasse/Euro:1.1.1:2=3",
           "/Filiale/Kasse/Euro:1.2.1:2=4"});
}

// The value x is invalid in both calls but is reported only when there is something to sort by.
// Both calls share one result, so the first count must still be zero.
TEST_F(Sorter, LeavesTheStoreAloneWithoutSortInformationOrWithErrors) {
  EXPECT_FALSE(sortiere({"/Z/Posten/Betrag:1.5.1=x"}, nullptr));
  EXPECT_EQ(ergebnis.getAnzahlFehler(WertFehler), 0);
  EXPECT_FALSE(sortiere({"/Z/Posten/Betrag:1.5.1=x"}));
  EXPECT_EQ(ergebnis.getAnzahlFehler(WertFehler), 1);
}

TEST_F(Sorter, TheCallerKeepsItsStoreWhenSortingFails) {
  // Euro isn't a field directly below /Z/Posten, so this sort key can't be resolved.
  constexpr SortInfoDef kUnbekanntesFeld[] = {{"/Z/Posten", kNachEuro}, {}};
  const Texte werte = {"/Z/Posten/Name:1.3.1=b", "/Z/Posten/Name:1.5.1=a"};
  EXPECT_THROW(sortiere(werte, kUnbekanntesFeld), std::invalid_argument);
  erwarte(werte);

  EXPECT_THAT([this] { sortiere({"/Anhang/Name:1=x"}); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("zwei Indizes")));
  erwarte({"/Anhang/Name:1=x"});
}

TEST_F(Sorter, ChecksItsParameters) {
  const auto leer = daten({});
  IErgebnis* senke = &ergebnis;
  // Each case breaks one rule: too few parameters, a const store, the concrete result class
  // instead of its interface, and a const logger. The logger is refused for its type, although the
  // pointer is null.
  const std::pair<MetaParameter, const char*> faelle[] = {
      {{leer.get()}, "at least 2 parameters"},
      {{static_cast<const IDaten*>(leer.get()), senke}, "The first parameter"},
      {{leer.get(), &ergebnis}, "The second parameter"},
      {{leer.get(), senke, static_cast<const ILogger*>(nullptr)}, "The third parameter"}};
  for (const auto& fall : faelle) {
    EXPECT_THAT([&] { erklaerung().getWertParams("SortedData", fall.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fall.second)));
  }
}

}  // namespace
}  // namespace queltorules_30_0::lohn
