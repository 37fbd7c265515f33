/*
 * Exercises the metadata model of a data kind through its two ways in: lookup by string key, which
 * returns boost::any values, and the validation facade, which answers typed questions about
 * fields. The fixture builds the invented data kind from its tables before each test, so a test
 * may alter or destroy it. Much of what is pinned concerns absence: depending on the call,
 * something missing is an empty value, a null pointer, a special number or an exception. Later
 * tests cover ownership of the XML reader and writer and source kinds that refer to a target.
 */
#include <boost/date_time/gregorian/greg_date.hpp>
#include <gmock/gmock.h>

#include "rules/engine/QueltoRulesException.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaRegel.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/IXMLWriter.h"
#include "tests/support/Meldung.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, so callers can compare it with ElementsAre. The pointers are
// dereferenced unchecked and must not be null.
template <typename Entity>
std::vector<std::string> namen(const std::vector<const Entity*>& liste) {
  std::vector<std::string> ergebnis;
  ergebnis.reserve(liste.size());
  for (const auto* entity : liste) ergebnis.push_back(entity->getName());
  return ergebnis;
}

class MetaDatenartTest : public testing::Test {
 protected:
  template <typename Entity>
  const Entity* suche(const char* key, const std::string& name) const {
    // The cast needs exactly this pointer type. An unknown name gives a null pointer inside the
    // value; an empty value would throw instead.
    return boost::any_cast<const Entity*>(meta->getWertParams(key, {name}));
  }

  // Must be declared before fassade, which is initialised from it and refers into it. Once meta is
  // reset, fassade must no longer be used.
  std::unique_ptr<MetaDatenartVZApp> meta = testdatenart::erzeuge();
  const IMetaDataValidierung& fassade = *meta->getMetaDataValidierung();
};

TEST_F(MetaDatenartTest, AnswersTheValuesOfItsRecord) {
  // Put together from application, data kind, period and rules version, joined by underscores.
  EXPECT_EQ(meta->getName(), "probe_Lagerbericht_2016_30.1");
  const std::pair<const char*, const char*> texte[] = {{"Datenart", "Lagerbericht"},
                                                       {"LangName", "Bericht über das Lager"},
                                                       {"VZ", "2016"},
                                                       {"Anwendung", "probe"},
                                                       {"Version", "1.2"},
                                                       {"BranchUrsprung", ""},
                                                       {"QRVersion", "30.1"},
                                                       {"QRServletname", "servlet"},
                                                       {"QRHostname", "host"}};
  for (const auto& [key, text] : texte) EXPECT_EQ(metaWert<std::string>(*meta, key), text) << key;
  // Values are stored under their own types, here char and long, and have to be asked for with
  // those.
  EXPECT_EQ(metaWert<char>(*meta, "Dezimaltrenner"), ',');
  EXPECT_EQ(metaWert<long>(*meta, "MaxAnzahlUSB"), 4);
  EXPECT_TRUE(metaWert<boost::gregorian::date>(*meta, "VZFuerDatumsErgaenzung") == boost::gregorian::date(2016, 1, 1));
  EXPECT_THAT(metaWert<std::set<std::string>>(*meta, "ApplikationsBedingungen"), ElementsAre("Testlauf"));
  EXPECT_EQ((metaWert<std::map<std::string, const IMetaFeld*>>(*meta, "Felder").size()), 22);
  // These keys are known but have no value here, which gives an empty result; an unknown key such
  // as "Jahr" throws.
  for (const char* key : {"AppVersion", "FeldMap", "QuellDatenarten"}) EXPECT_TRUE(meta->getWert(key).empty()) << key;
  EXPECT_EQ(meldungVon<SchluesselNichtDefiniertException>([&] { meta->getWert("Jahr"); }),
            "Unbekannter Schluessel 'Jahr' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST_F(MetaDatenartTest, DataKindWithoutPeriodGoesByItsApplicationVersion) {
  const MetaDatenartVZApp frei({.qrVersion = "30", .datenart = "Frei", .appVersion = "7", .anwendung = "a"}, nullptr,
                               nullptr, nullptr);
  const auto* fragen = frei.getMetaDataValidierung();
  // Without a period the application version takes its place in the name.
  EXPECT_EQ(frei.getName(), "a_Frei_7_30");
  EXPECT_TRUE(frei.getWert("MaxAnzahlUSB").empty());
  // The year falls back to 2000, while asking for the period itself throws because there is no
  // value to cast.
  EXPECT_EQ(fragen->getVZJahr(), 2000);
  EXPECT_FALSE(fragen->hatIndexFelder());
  EXPECT_THROW(fragen->getVZ(), boost::bad_any_cast);
  try {
    wirfMetaValidatorException(fragen, "Abbruch");
  } catch (const ValidatorException& fehler) {
    // Joins four parts to compare them at once: "a", "Frei", "7" and "Abbruch". The application
    // version again fills the place of the year.
    EXPECT_EQ(fehler.getApplikation() + fehler.getDatenart() + fehler.getVeranlagungsJahr() + fehler.what(),
              "aFrei7Abbruch");
  }
}

TEST_F(MetaDatenartTest, ListsAssignmentKeysOnlyWhereTheyApply) {
  EXPECT_EQ(meta->getSchluessel().size(), 42);
  // The flag adds three assignment keys to the 42; a source kind has five more than the plain one.
  EXPECT_EQ(testdatenart::erzeuge({.zuordnungsKennzeichen = true})->getSchluessel().size(), 45);
  const auto quelle = testdatenart::erzeuge({.quelldatenart = true});
  EXPECT_EQ(quelle->getSchluessel().size(), 47);
  EXPECT_EQ(meldungVon([&] { quelle->getWert("ZuordnungReferenzierteQuellfelder"); }),
            "Der Schlüssel 'ZuordnungReferenzierteQuellfelder' darf nur für Quelldatenarten und nur auf den "
            "Quelldatenartmetadaten aufgerufen werden.");
}

TEST_F(MetaDatenartTest, LooksUpByTheKindOfNameThatTheKeyTakes) {
  const auto* betrag = suche<IMetaFeld>("MetaFeld", "/Bericht/Posten/Betrag");
  ASSERT_NE(betrag, nullptr);
  // Comparing pointers shows that the keys lead to the same field object and not to copies.
  for (const char* key : {"MetaFeld", "MetaFeldEindeutig", "Felder"}) {
    EXPECT_EQ(suche<IMetaFeld>(key, "Betrag"), betrag) << key;
    EXPECT_EQ(suche<IMetaFeld>(key, "Fremd"), nullptr) << key;
  }
  // This key takes unique names, so a path that "MetaFeld" resolves finds nothing here.
  EXPECT_EQ(suche<IMetaFeld>("MetaFeldEindeutig", "/Bericht/Posten/Betrag"), nullptr);
  // A rule is found by the path of its container plus its name, or by the name alone.
  EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "/Bericht/Schluessel")->getName(), "Schluessel");
  EXPECT_EQ(suche<IMetaRegel>("MetaRegel", "WertBelegt")->getName(), "WertBelegt");
  // Containers are looked up by path; without the leading slash the name finds nothing.
  EXPECT_EQ(suche<IMetaContainer>("MetaContainer", "Bericht"), nullptr);
}

TEST_F(MetaDatenartTest, RejectsWrongParameters) {
  // Number and type of the parameters are checked separately. "MetaFeld" and "MetaRegel" need
  // exactly one, whereas "Felder" may also go without and then returns the whole map.
  const struct {
    const char* key;
    MetaParameter params;
    const char* meldung;
  } faelle[] = {
      {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
      {"MetaRegel", {1, 2}, "Anzahl der Parameter muss 1 sein"},
      {"Felder", {1, 2}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
      {"Felder", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen)."},
      {"MetaContainer", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."}};
  for (const auto& fall : faelle)
    EXPECT_EQ(meldungVon([&] { meta->getWertParams(fall.key, fall.params); }), fall.meldung);
  EXPECT_EQ(
      meldungVon([&] { meta->getWert("MetaFeldEindeutig"); }),
      "Für den Schlüssel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

TEST_F(MetaDatenartTest, ContainersFormATree) {
  using Container = std::vector<const IMetaContainer*>;
  using Felder = std::vector<const IMetaFeld*>;
  const auto& oberste = metaWert<Container>(*meta, "ContainerListe");
  // Asserted, not merely expected, because the entries 0 and 1 are used below.
  ASSERT_THAT(namen(oberste), ElementsAre("Bericht", "Anlage"));
  EXPECT_THAT(namen(metaWert<std::vector<const IMetaRegel*>>(*oberste[0], "RegelListe")),
              ElementsAre("SummeStimmt", "Schluessel"));
  // Two forms of absence: a missing number is an empty value, a missing index field a null pointer
  // of the right type.
  EXPECT_TRUE(oberste[0]->getWert("MaxUSB").empty());
  EXPECT_EQ(metaWert<const IMetaFeld*>(*oberste[0], "USBIndexFeld"), nullptr);
  EXPECT_EQ(metaWert<long>(*oberste[1], "MaxUSB"), 4);
  EXPECT_EQ(metaWert<const IMetaFeld*>(*oberste[1], "USBIndexFeld")->getName(), "Nummer");

  const auto& posten = *metaWert<Container>(*oberste[0], "ContainerListe").at(0);
  EXPECT_EQ(metaWert<long>(posten, "MaxIndex"), 5);
  EXPECT_THAT(namen(metaWert<Felder>(posten, "FelderListe")), ElementsAre("Kennung", "Betrag", "Faellig"));
  // Unlike the field list before it, this list is handed out as a pointer, so it is requested as
  // one.
  EXPECT_THAT(namen(*metaWert<const Felder*>(posten, "IndexFields")), ElementsAre("Kennung"));
  // This is no key of a container, so it throws instead of giving an empty value.
  EXPECT_THROW(posten.getWert("Regelart"), SchluesselNichtDefiniertException);
}

TEST_F(MetaDatenartTest, IndexFieldsAreNamedByNameOrPath) {
  // The list mixes a plain name and a path. The fields come out in the order in which they were
  // added, not in that of the list, and "Name" is left out because it is not listed.
  MetaContainer container({.pfad = "/X", .maxIndex = 0, .indexFelder = "Ort,/Bericht/Summe"});
  for (const char* name : {"Summe", "Name", "Ort"}) container.addFeld(meta->getFeld(name));
  EXPECT_THAT(namen(container.getIndexFelder()), ElementsAre("Summe", "Ort"));
  // A maximum of 0 stands for no limit given and is answered with an empty value.
  EXPECT_TRUE(container.getWert("MaxIndex").empty());
}

TEST_F(MetaDatenartTest, RuleKeepsReferencesThatDifferInTheirKeyAlone) {
  const auto& verweise = fassade.getReferenzierteFeldIdentifier("Schluessel");
  // Both references must survive although they differ in their key alone; an ordering that ignored
  // the key would merge them. The check also guards the access to the first and last entry.
  ASSERT_EQ(verweise.size(), 2);
  const auto& nachText = dynamic_cast<const IdentifierImpl&>(**verweise.begin());
  const auto& nachFeld = dynamic_cast<const IdentifierImpl&>(**verweise.rbegin());
  // The expected identifier carries no key yet compares equal, so equality does not take the key
  // into account and it is checked separately.
  EXPECT_EQ(nachText, IdentifierImpl("Betrag", {1, -4, 1}, -2));
  EXPECT_EQ(nachText.getVerweis().getText(), "A");
  EXPECT_EQ(*nachFeld.getVerweis().getIdentifier(), IdentifierImpl("Name", {1, 1}, -2));
  // An unknown rule has no references; it does not throw.
  EXPECT_THAT(fassade.getReferenzierteFeldIdentifier("Fremd"), IsEmpty());
}

TEST_F(MetaDatenartTest, RuleSkipsWhatDoesNotResolve) {
  // Field 99 does not exist, so the first row is skipped. In the second, "1,x,,3" yields the
  // indices 1 and 3, since neither "x" nor the empty part is a number. The third row has a key
  // that points back to the start of this array.
  const FeldVerweisDef verweise[] = {{99, "1,1"}, {2, "1,x,,3"}, {.feldNummer = 2, .verweis = verweise}};
  const MetaRegel regel(
      *meta, {.name = "R", .fehlercode = "7", .verweisAnzahl = 2, .verweise = verweise, .fehlerfeld = "Ort"});
  using RefFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;
  EXPECT_THAT(namen(metaWert<RefFelder>(regel, "RefFelder").at("")), ElementsAre("Summe"));
  EXPECT_THAT((*regel.getFeldIdentifier().begin())->getIndizes(), ElementsAre(1, 3));
  EXPECT_EQ(metaWert<const IMetaFeld*>(regel, "Fehlerfeld")->getName(), "Ort");
  EXPECT_EQ(metaWert<std::string>(regel, "Fehlercode"), "7");
  // With the third row included the constructor throws: a key that does not resolve is an error,
  // not something to skip.
  EXPECT_THROW(MetaRegel(*meta, {.verweisAnzahl = 3, .verweise = verweise}), std::invalid_argument);
}

TEST_F(MetaDatenartTest, FacadeKnowsEveryFieldsPlace) {
  EXPECT_EQ(fassade.getPfadName("Menge"), "/Bericht/Posten/Teil/Menge");
  // A path is returned unchanged, so callers need not know which form they hold.
  EXPECT_EQ(fassade.getPfadName("/Anlage/Zeile"), "/Anlage/Zeile");
  EXPECT_EQ(fassade.getUniqueName("/Anlage/Zeile/Wert"), "Wert");
  EXPECT_EQ(fassade.getValidierung("Wert"), 21);
  // One maximum for each step of the path: Bericht 1, Posten 5, Teil 3 and the field itself 1.
  EXPECT_THAT(fassade.getMaxIndices("Menge"), ElementsAre(1, 5, 3, 1));
  EXPECT_THAT(fassade.getMaxIndices("Notiz"), ElementsAre(1, 3));
  // The last of the maxima, that is the field's own.
  EXPECT_EQ(fassade.getMaxZeile("Notiz"), 3);
  // Taken from the enclosing "/Anlage", whose MaxUSB is 4; a field without such a container gives
  // -2.
  EXPECT_EQ(fassade.getUsbPosition("Wert"), 4);
  EXPECT_EQ(fassade.getUsbPosition("Menge"), -2);
  EXPECT_TRUE(fassade.hatIndexFelder() && fassade.istIndexFeld("Kennung"));
  // A container's path is known but is no index field, so the answer is false; a wholly unknown
  // name throws.
  EXPECT_FALSE(fassade.istIndexFeld("Betrag") || fassade.istIndexFeld("/Bericht"));
  EXPECT_EQ(fassade.findeNachName("Stichtag")->getFormatTyp(), FormatTyp::Datum);
  EXPECT_THAT(fassade.getUsbIndexFelderNamen(), ElementsAre("Nummer"));
  EXPECT_EQ(fassade.getSortInfo().at("/Bericht/Posten"),
            (Sortierung{{"Betrag", SortOrder::Absteigend}, {"Kennung", SortOrder::Aufsteigend}}));
}

TEST_F(MetaDatenartTest, FacadeAndUnknownNames) {
  EXPECT_FALSE(fassade.istFeld("/Bericht") || fassade.istContainer("/Bericht/Name"));
  // These three queries answer an unknown name with a neutral value, while the ones below throw,
  // so callers must treat them differently.
  EXPECT_EQ(fassade.getMaxZeile("X"), 0);
  EXPECT_EQ(fassade.getUsbPosition("X"), -2);
  EXPECT_EQ(fassade.findeNachName("X"), nullptr);
  EXPECT_EQ(meldungVon<std::invalid_argument>([&] { fassade.getUniqueName("/X"); }),
            "Feld </X> in Regelmenge nicht definiert");
  EXPECT_EQ(meldungVon<std::invalid_argument>([&] { fassade.getPfadName("X"); }),
            "Container <X> in Regelmenge nicht definiert");
  EXPECT_THROW(fassade.istIndexFeld("X"), std::invalid_argument);
}

TEST_F(MetaDatenartTest, RejectsFieldsWithoutContainer) {
  // A target kind needs a container for its fields. A source kind, made by the other constructor,
  // may have fields alone.
  EXPECT_THROW(MetaDatenartVZApp({}, testdatenart::kFelder, nullptr, nullptr), std::invalid_argument);
}

TEST_F(MetaDatenartTest, ReleasesAReaderOrWriterThatIsReplaced) {
  // Each reader holds a share of the marker, so the marker's use count tells how many readers and
  // writers are still alive.
  struct Reader : IXMLReader {
    explicit Reader(std::shared_ptr<int> gehalten) : marke(std::move(gehalten)) {}
    void read(const std::string&, XMLReaderErgebnis&, const std::vector<std::string>&, ILogger*,
              std::vector<XMLReaderFehler>&) const override {}
    std::shared_ptr<int> marke;
  };
  struct Writer : IXMLWriter {
    explicit Writer(std::shared_ptr<int> gehalten) : marke(std::move(gehalten)) {}
    std::string write(const IDaten&, const std::map<std::string, std::string>&, const XMLWriterModus&,
                      ILogger*) const override {
      return {};
    }
    std::shared_ptr<int> marke;
  };
  const auto marke = std::make_shared<int>();
  EXPECT_EQ(metaWert<const IXMLReader*>(*meta, "XMLReader"), nullptr);
  // The model takes over the bare pointer and must delete the old reader when a new one is set.
  meta->setXMLReader(new Reader(marke));
  meta->setXMLReader(new Reader(marke));
  // Setting the reader that is already held must not delete it, or the model would keep a dangling
  // pointer.
  meta->setXMLReader(metaWert<const IXMLReader*>(*meta, "XMLReader"));
  // One share for the local variable and one for the remaining reader; the first reader is gone.
  EXPECT_EQ(marke.use_count(), 2);
  meta->setXMLWriter(new Writer(marke));
  meta->setXMLWriter(new Writer(marke));
  meta->setXMLWriter(metaWert<const IXMLWriter*>(*meta, "XMLWriter"));
  // The remaining writer adds the third share.
  EXPECT_EQ(marke.use_count(), 3);
  // Destroying the model must release both, which leaves just the local share.
  meta.reset();
  EXPECT_EQ(marke.use_count(), 1);
}

TEST_F(MetaDatenartTest, SourceKindHasFieldsAndTheTargetsApplication) {
  // The target supplies the application and rules version for the name, "probe" and "30.1", while
  // data kind and year are the source's own.
  const MetaDatenartVZApp quelle({.datenart = "Alt", .vz = 2015, .vzBasiert = true}, meta.get(), nullptr,
                                 testdatenart::kFelder);
  EXPECT_EQ(quelle.getName(), "probe_Alt_2015_30.1");
  EXPECT_EQ(metaWert<const IMetaDatenartVZApp*>(quelle, "ZielDatenart"), meta.get());
  EXPECT_TRUE(quelle.getWert("ContainerListe").empty());
  EXPECT_TRUE(quelle.getMetaDataValidierung()->getDatenartFlag());
  const auto& summe = *quelle.getFeld("/Bericht/Summe");
  // Without containers there is nothing from which to derive maximum indices, so the value is
  // empty.
  EXPECT_TRUE(summe.getWert("MaxIndices").empty());
  EXPECT_EQ(summe.getKZ(1, 1), "90");
  // The target field decides the form of the result: the source's decimal point becomes the comma
  // that the target expects.
  EXPECT_EQ(summe.transformiereWert("1.50", meta->getFeld("Summe"), "", "", false), "1,50");
}

}  // namespace
}  // namespace queltorules_30_0
