/*
 * Runs the transfer of values between two data kinds through string keys: what fits the target is
 * written into a map, the rest comes back as proposals, and the target fields of the assignment
 * groups concerned can be listed. Data is written as path, indices, optional sub-area and value,
 * as in /Filiale/Kasse/Euro:1.1.1:2=5. Parameters travel as boost::any, so their number, presence
 * and exact type are checked along with the results.
 */
#include <algorithm>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "rules/results/ErgebnisFacade.h"
#include "rules/verify/IDefdatenSteuernummer.h"
#include "tests/rules/meta/daten/Lohnzuordnung.h"

namespace queltorules_30_0::lohn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

struct Datenuebernahme : Lohnzuordnung {
  std::optional<Texte> benoetigt(const Texte& werte) {
    const auto speicher = daten(werte);
    const boost::any antwort = quelle.getWertParams("ZuordnungBenoetigteZielFelder", {speicher.get(), senke});
    if (antwort.empty()) return std::nullopt;
    Texte felder;
    for (const IIdentifier* name : boost::any_cast<const std::set<const IIdentifier*>&>(antwort)) {
      felder.push_back(text(*name));
    }
    std::ranges::sort(felder);  // the set's order is that of the addresses
    return felder;
  }

  ErgebnisFacade ergebnis;
  // boost::any keeps the static type, so this pointer and the next are declared with the interface
  // type that the keys expect. The null one still passes the type check and supplies no
  // definitions.
  IErgebnis* senke = &ergebnis;
  IDefdatenSteuernummer* ohneSteuernummern = nullptr;
  WerteNachZeiger zielWerte;
};

TEST_F(Datenuebernahme, TakesWhatFitsAndProposesTheRest) {
  const Texte passend = {"/Z/Posten/Name:1.9.2=a", "/Filiale/Kasse/Euro:1.1.1:2=5"};
  // Each entry fails in one respect: unknown field, value, instance 10 or 0 where 9 is accepted,
  // two indices instead of three, a sub-area too many, one missing, or 3 instead of 2.
  const Texte unpassend = {"/Z/Fremd:1.1=a",
                           "/Z/Euro:1.1=1000",
                           "/Z/Posten/Name:1.10.1=a",
                           "/Z/Posten/Name:1.0.1=a",
                           "/Z/Posten/Name:1.1=a",
                           "/Z/Posten/Name:1.1.1:1=a",
                           "/Filiale/Kasse/Euro:1.1.1=5",
                           "/Filiale/Kasse/Euro:1.1.1:3=5"};
  Texte alle = passend;
  std::vector<Texte> vorschlaege;
  for (const std::string& wert : unpassend) {
    alle.push_back(wert);
    // An entry that does not fit is proposed under its own name, so /Z/Fremd:1.1=a gives "1
    // /Z/Fremd:1.1 > /Z/Fremd:1.1=a".
    vorschlaege.push_back({"1 " + split(wert, '=')[0] + " > " + wert});
  }
  const auto speicher = daten(alle);
  WerteNachZeiger ungenutzt;
  const std::pair<const char*, MetaParameter> aufrufe[] = {
      {"DatenuebernahmeInnerhalbVonVZ", {speicher.get(), ohneSteuernummern, &zielWerte}},
      {"EinfuelldatenAusVorjahr", {speicher.get(), &ungenutzt, ohneSteuernummern, &zielWerte}}};
  for (const auto& [schluessel, params] : aufrufe) {
    // Both keys write into the same map, so entries left by the first call could hide that the
    // second took nothing.
    zielWerte.clear();
    EXPECT_THAT(verbrauche(ziel.getWertParams(schluessel, params)), UnorderedElementsAreArray(vorschlaege));
    Texte uebernommen;
    for (const auto& [name, wert] : zielWerte) uebernommen.push_back(text(*name) + '=' + wert);
    EXPECT_THAT(uebernommen, UnorderedElementsAreArray(passend)) << schluessel;
  }
}

TEST_F(Datenuebernahme, NamesTheTargetFieldsOfTheGroupsConcerned) {
  for (const char* name : {"/Q/Job/Lohn:1.1.1", "/Q/Job/Ort:1.1.1"}) {
    neueGruppe({}).zielIdentifierA = {id("/Z/Summe:1.1")};
    neueEinheit({name}, Wiederholungsart::JedeInstanz, {});
  }
  // The group fed by Ort gets a further target. Lohn alone therefore yields Summe, Lohn with Ort
  // yields Euro too, and Summe, shared by both groups, is listed once.
  gruppen.back().zielIdentifierB = {id("/Z/Euro:1.1")};
  // Firma feeds no group, so there is no answer at all, unlike the empty set below, which comes
  // with a value error.
  EXPECT_EQ(benoetigt({"/Q/Job/Firma:1.1.1=a"}), std::nullopt);
  EXPECT_THAT(benoetigt({"/Q/Job/Lohn:1.3.1=1,00"}), Optional(ElementsAre("/Z/Summe:1.1")));
  EXPECT_THAT(benoetigt({"/Q/Job/Lohn:1.3.1=1,00", "/Q/Job/Ort:1.1.1=Ulm", "/Q/Name:1.1=testIDNummer"}),
              Optional(ElementsAre("/Z/Euro:1.1", "/Z/Summe:1.1")));
  EXPECT_THAT(benoetigt({"/Q/Job/Lohn:1.3.1=1,00", "/Q/Name:1.1=stringZuLang"}), Optional(IsEmpty()));
  // ergebnis collects over the whole test, so the 1 also shows that the earlier calls added no
  // value error.
  EXPECT_EQ(ergebnis.getAnzahlFehler(WertFehler), 1);
}

TEST_F(Datenuebernahme, ChecksCountPresenceAndTypeOfItsParameters) {
  const auto speicher = daten({});
  // w holds the map itself and z a pointer to it, leer holds nothing, and x has a type that fits
  // none of the parameters. s is a null pointer of the right type.
  const boost::any d = speicher.get(), s = ohneSteuernummern, z = &zielWerte, w = zielWerte, leer, x = 1;
  const std::string anzahl = "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss ";
  const std::string null = "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein.";
  const std::string zeiger = "vom Typ std::map<PIIdentifier, std::string>* sein.";
  const auto der = [](const std::string& wievielte, const std::string& muss) {
    return "Der " + wievielte + " zusätzlich zum Schlüssel übergebene Parameter muss " + muss;
  };
  using Faelle = std::vector<std::pair<MetaParameter, std::string>>;
  // The cases fix the order of the checks: count, then presence, then type. {x, leer} is thus
  // refused for its empty second parameter although the first has the wrong type. A const pointer
  // does not pass for a non-const one, and a null IDaten* is refused while the null s is accepted.
  const std::pair<const char*, Faelle> operationen[] = {
      {"ZuordnungBenoetigteZielFelder",
       {{{d}, anzahl + "zwei oder drei sein."},
        {{leer, leer}, der("erste", "die Quellfelder enthalten und darf nicht empty sein.")},
        {{x, leer}, der("zweite", "eine Instanz von IErgebnis enthalten und darf nicht null sein.")},
        {{x, x}, der("erste", "vom Typ IDaten* sein.")},
        {{d, x}, der("zweite", "vom Typ IErgebnis* sein.")},
        {{d, senke, leer}, der("dritte", "vom Typ const ILogger* sein.")}}},
      {"ZuordnungEinfuelldaten",
       {{{w}, anzahl + "2 sein"},
        {{x, leer}, der("zweite", "die Zielfelder enthalten und darf nicht empty sein.")},
        {{w, z},
         "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> "
         "sein."}}},
      {"EinfuelldatenAusVorjahr",
       {{{d, s, z}, anzahl + "4 sein"},
        {{x, z, s, leer}, null},
        {{d, w, x, x}, der("zweite", zeiger)},
        {{d, z, x, x}, der("dritte", "vom Typ IDefdatenSteuernummer* sein.")},
        {{d, z, s, w}, der("vierte", zeiger)}}},
      {"DatenuebernahmeInnerhalbVonVZ",
       {{{}, anzahl + "3 sein."},
        {{d, static_cast<const IDefdatenSteuernummer*>(nullptr), z},
         der("zweite", "vom Typ IDefdatenSteuernummer sein.")},
        {{d, s, w}, der("dritte", zeiger)},
        {{static_cast<IDaten*>(nullptr), s, z}, null}}}};
  for (const auto& operation : operationen) {
    for (const auto& fall : operation.second) {
      EXPECT_THAT([&] { quelle.getWertParams(operation.first, fall.first); },
                  ThrowsMessage<std::runtime_error>(StrEq(fall.second)));
    }
  }
}

TEST_F(Datenuebernahme, OnlyTheSourceOfAnAssignmentAnswersItsKeys) {
  for (const char* schluessel : {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"}) {
    // No parameters are passed, yet the complaint is about the data kind, so its role is checked
    // before the count.
    EXPECT_THAT([&] { ziel.getWertParams(schluessel, {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("darf nur für Quelldatenarten")));
  }
}

}  // namespace
}  // namespace queltorules_30_0::lohn
