/*
 * Checks SXMLReader and SXMLWriter, which translate between XML nodes and indexed field values by
 * a table of qualified paths. The tables are built by hand: a row ties a path such as
 * /{}:W/{}:Text to a field or to an index level. Datenart bundles a table with matching metadata,
 * one reader and one writer, and most tests go through its lies and schreibe. Tests of one
 * direction compare value lines, codes, log lines or XML text, while several SXML tests write a
 * document and read it back with the same table.
 */
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "rules/formats/DarstellungsInformation.h"
#include "rules/formats/FormatDefs.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/xml/InstanceNode.h"
#include "rules/xml/SXMLReader.h"
#include "rules/xml/SXMLWriter.h"
#include "rules/xml/XmlEscape.h"
#include "tests/rules/xml/Lesevorgang.h"

namespace queltorules_30_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

using Zusatzdaten = std::map<std::string, std::string>;
using Werte = std::vector<std::pair<IdentifierImpl, std::string>>;

constexpr FormatStringDef kText{.zeilenumbruch = true};
constexpr FormatJaDef kJa{.wertWahr = "1"};

constexpr MetaFeldDef feld(int nummer, const char* name, const char* pfad) {
  // The entry holds the address of kText, which works in a constant expression because kText has
  // static storage.
  return {.nummer = nummer, .uniqueName = name, .pfad = pfad, .formatArt = FormatArt::String, .formatDaten = &kText};
}

// The empty last entries here and in kFelder and the nullptr in kFeldtabellen mark the end, as the
// tables are passed on without a length. New rows go before them, and nummer continues the
// position in the table.
constexpr MetaContainerDef kContainer[] = {{"/W", 9}, {"/W/Zeile", 9}, {"/W/Zeile/Teil", 9}, {"/W/Preis", 9}, {}};
constexpr MetaFeldDef kFelder[] = {
    feld(0, "Titel", "/W/Titel"),
    feld(1, "Nr", "/W/Zeile/Nr"),
    feld(2, "Text", "/W/Zeile/Text"),
    feld(3, "Tief", "/W/Zeile/Teil/Tief"),
    feld(4, "Wert", "/W/Preis/Wert"),
    feld(5, "Einheit", "/W/Preis/Einheit"),
    feld(6, "OhneKnoten", "/W/OhneKnoten"),
    {.nummer = 7, .uniqueName = "Fertig", .pfad = "/W/Fertig", .formatArt = FormatArt::Ja, .formatDaten = &kJa},
    {.nummer = 8,
     .uniqueName = "Intern",
     .pfad = "/W/Intern",
     .formatArt = FormatArt::Ja,
     .formatDaten = &kJa,
     .nutzdatenFeld = false},
    {}};
constexpr const MetaFeldDef* kFeldtabellen[] = {kFelder, nullptr};

/// Has every kind of node, a field without an element for its container, and namespaces that hold "/" and ":".
XmlSchemaTabelle pfadSchema() {
  // A row starts with its position, and parents stand before their children. Row 6 both counts an
  // index level and fills a field, so Preis can repeat and hold a value. Row 5 leads to a field
  // below Teil although no element stands for Teil. Rows 4 and 8 both end in Text, so that step
  // alone does not identify a node.
  return {{0, "/{}:W", 'V', "W", "", "", false, 1},
          {1, "/{}:W/{}:@version", 'X', "", "", "", false, 1},
          {2, "/{}:W/{}:Zeile", 'K', "", "/W/Zeile", "", false, 1},
          {3, "/{}:W/{}:Zeile/{}:@nr", 'F', "", "", "/W/Zeile/Nr", false, 1},
          {4, "/{}:W/{}:Zeile/{}:Text", 'F', "", "", "/W/Zeile/Text", false, 1},
          {5, "/{}:W/{}:Zeile/{}:Tief", 'F', "", "", "/W/Zeile/Teil/Tief", false, 1},
          {6, "/{}:W/{x:/a/b}:Preis", 'S', "", "/W/Preis", "/W/Preis/Wert", false, 1},
          {7, "/{}:W/{x:/a/b}:Preis/{x:/c}:@einheit", 'F', "", "", "/W/Preis/Einheit", false, 1},
          {8, "/{}:W/{}:Text", 'F', "", "", "/W/Titel", false, 1},
          {9, "/{}:W/{}:Fertig", 'F', "", "", "/W/Fertig", false, 1}};
}

XmlSchemaTabelle namensSchema() {
  // The field column holds bare names instead of paths, so this table needs feldnamenEindeutig set
  // to true; without it the reader aborts.
  return {{0, "/{}:W", 'V', "W", "", "", false, 1},
          {1, "/{}:W/{}:Titel", 'F', "", "", "Titel", false, 1},
          {2, "/{}:W/{}:Zeile", 'K', "", "/W/Zeile", "", true, 1},
          {3, "/{}:W/{}:Zeile/{}:Text", 'F', "", "", "Text", false, 1}};
}

IdentifierImpl id(const char* name, std::vector<int> indizes) {
  return {name, std::move(indizes), KeinUntersachbereich};
}

DatenImpl speicher(const Werte& werte) {
  DatenImpl daten;
  for (const auto& [kennung, wert] : werte) daten.setWert(kennung, wert);
  return daten;
}

struct Datenart {
  explicit Datenart(XmlSchemaTabelle schema = pfadSchema(), bool feldnamenEindeutig = false, int vz = 2020)
      : definition{.datenart = "Liste",
                   .vz = vz,
                   .appVersion = "7",
                   .anwendung = "app",
                   .feldnamenEindeutig = feldnamenEindeutig},
        tabelle(std::move(schema)) {}

  Lesevorgang lies(const std::string& xml) { return {reader, xml}; }
  std::string schreibe(const Werte& werte, const Zusatzdaten& zusatzdaten = {},
                       const XMLWriterModus& modus = {}) const {
    return writer.write(speicher(werte), zusatzdaten, modus, nullptr);
  }

  // Members are initialised in this order. meta takes definition, and reader and writer take the
  // addresses of meta and tabelle, so the first two have to stay in front.
  MetaDatenartDef definition;
  XmlSchemaTabelle tabelle;
  MetaDatenartVZApp meta{definition, kFeldtabellen, nullptr, kContainer};
  SXMLReader reader{&meta, &tabelle};
  SXMLWriter writer{&meta, &tabelle};
};

std::string ohneEinrueckung(std::string xml) {
  for (auto umbruch = xml.find('\n'); umbruch != std::string::npos; umbruch = xml.find('\n')) {
    // Removes a line break and the blanks after it. After the last break nothing else follows, so
    // the search gives npos; the count is then huge, and erase stops at the end of the text. Line
    // breaks inside values would vanish too, so this suits documents without them.
    xml.erase(umbruch, xml.find_first_not_of(' ', umbruch + 1) - umbruch);
  }
  return xml;
}

TEST(SXMLReader, NamesAndCountsValuesByTheTable) {
  const auto vorgang = Datenart().lies(R"(<?xml version="1.0" encoding="UTF-8"?>
      <W version="1" xmlns:p="x:/a/b" xmlns:q="x:/c">
        <Zeile nr="a"><Text>ä€</Text><Text> 2 </Text></Zeile><Zeile/>
        <Zusatzdaten x=""><k y="">v</k></Zusatzdaten>
        <Zeile nr="c"><Text/><Tief>t</Tief></Zeile>
        <p:Preis>5</p:Preis><p:Preis q:einheit="EUR">6</p:Preis>
      </W>)");
  // The empty second Zeile yields no value but still counts, so the c is at 1 3 1, and the
  // Zusatzdaten in between change nothing. Tief gets a fourth index of 1 for the missing Teil.
  // Preis is found by its namespace, whatever the prefix. Blanks around the 2 are kept, while
  // those between elements are dropped.
  EXPECT_THAT(vorgang.werte(),
              ElementsAre("/W/Preis/Einheit 1 2 1=EUR", "/W/Preis/Wert 1 1 1=5", "/W/Preis/Wert 1 2 1=6",
                          "/W/Zeile/Nr 1 1 1=a", "/W/Zeile/Nr 1 3 1=c", "/W/Zeile/Teil/Tief 1 3 1 1=t",
                          "/W/Zeile/Text 1 1 1=ä€", "/W/Zeile/Text 1 1 2= 2 ", "/W/Zeile/Text 1 3 1="));
  EXPECT_THAT(vorgang.zusatzdaten, ElementsAre(Pair("k", "v")));
  EXPECT_THAT(vorgang.codes, IsEmpty());
  EXPECT_THAT(vorgang.logger.lines,
              Contains("debug: Füge Feld '/W/Zeile/Nr' mit Indices [ 1 3 1 ] und Wert 'c' hinzu."));
}

TEST(SXMLReader, ReportsAttributesAndLeavesThatTheTableLacks) {
  const std::string xml = R"(<W a=""><Fremd><b/></Fremd><Text xmlns="u"/><Text>x</Text></W>)";
  const auto vorgang = Datenart().lies(xml);
  // Fremd itself is not reported, just its leaf b. The first Text lies in namespace u, so it is
  // unknown and does not count; the x therefore gets 1 1.
  EXPECT_THAT(vorgang.codes, ElementsAre("attributImSchemaNichtDefiniert", "elementImSchemaNichtDefiniert",
                                         "elementImSchemaNichtDefiniert"));
  EXPECT_THAT(
      vorgang.logger.lines,
      ElementsAre("debug: Nutzdaten: " + xml, "error: Das Attribut a ist im XML-Schema nicht definiert (/{}:W/{}:@a).",
                  "error: Das Element b ist im XML-Schema nicht definiert (/{}:W/{}:Fremd/{}:b).",
                  "error: Das Element Text ist im XML-Schema nicht definiert (/{}:W/{u}:Text).",
                  "debug: Füge Feld '/W/Titel' mit Indices [ 1 1 ] und Wert 'x' hinzu."));
}

TEST(SXMLReader, ReportsAnIndexThatTwoNodesClaimAndStoresTheValue) {
  // In each row A claims an index that another node has as well. As V it is a second form beside
  // W. As K with /W it wants level 1, which W holds, and with /W/A it wants level 2, where x
  // itself counts. With unique field names, A and x both carry the flag for the repeated line. The
  // value is stored at 1 1 all the same.
  const struct {
    char art;
    const char* indexPosition;
    bool eindeutig;
    const char* code;
    const char* zeile;
  } faelle[] = {
      {'V', "", false, "indexFuerVordruckBereitsGesetzt",
       "Der Index für den Vordruck A wurde für das Feld /W/x bereits gesetzt"},
      {'K', "/W", false, "indexFuerKontextBereitsGesetzt",
       "Der Index für den Kontext /W wurde für das Feld /W/x bereits gesetzt"},
      {'K', "/W/A", false, "indexFuerFeldBereitsGesetzt", "Der Index für das  Feld /W/x wurde bereits gesetzt"},
      {'K', "", true, "indexFuerMZIBereitsGesetzt",
       "Der Index für die MZI-Wiederholung wurde für das Feld /W/x bereits gesetzt"},
  };
  for (const auto& [art, indexPosition, eindeutig, code, zeile] : faelle) {
    const auto vorgang = Datenart({{0, "/{}:W", 'V', "W", "", "", false, 1},
                                   {1, "/{}:W/{}:A", art, "A", indexPosition, "", true, 1},
                                   {2, "/{}:W/{}:A/{}:x", 'F', "", "", "/W/x", true, 1}},
                                  eindeutig)
                             .lies("<W><A><x>v</x></A></W>");
    EXPECT_THAT(vorgang.codes, ElementsAre(code));
    EXPECT_THAT(vorgang.logger.lines, Contains("error: " + std::string(zeile) + " (/{}:W/{}:A/{}:x)."));
    EXPECT_THAT(vorgang.werte(), ElementsAre("/W/x 1 1=v"));
  }
}

TEST(SXMLReader, ReadsADeepPathUnderALongDefaultNamespace) {
  // Nine steps that each repeat the namespace make a path of more than 2,200 characters.
  const std::string uri = "urn:" + std::string(240, 'n');
  const std::string schritt = "/{" + uri + "}:";
  std::string pfad = schritt + "W", feld = "/W", xml = "<W xmlns=\"" + uri + "\">";
  XmlSchemaTabelle tabelle{{0, pfad, 'V', "W", "", "", false, 1}};
  for (int ebene = 1; ebene < 8; ++ebene) {
    const std::string name = "E" + std::to_string(ebene);
    pfad.append(schritt).append(name);
    feld.append("/").append(name);
    tabelle.emplace_back(ebene, pfad, 'K', "", feld, "", false, 1);
    xml.append("<").append(name).append(">");
  }
  tabelle.emplace_back(8, pfad + schritt + "x", 'F', "", "", feld + "/x", false, 1);
  // Both x share the eight elements above them, so just the last of the nine indices differs.
  xml += "<x>v</x><x>w</x>";
  for (int ebene = 7; ebene > 0; --ebene) xml.append("</E").append(std::to_string(ebene)).append(">");

  const auto vorgang = Datenart(tabelle).lies(xml + "</W>");
  EXPECT_EQ(vorgang.abbruch, "");
  EXPECT_THAT(vorgang.codes, IsEmpty());
  EXPECT_THAT(vorgang.werte(), ElementsAre("/W/E1/E2/E3/E4/E5/E6/E7/x 1 1 1 1 1 1 1 1 1=v",
                                           "/W/E1/E2/E3/E4/E5/E6/E7/x 1 1 1 1 1 1 1 1 2=w"));
}

TEST(SXMLReader, FailsOnIllFormedTextsAndNamesTheDataKind) {
  Datenart datenart;
  // An empty text ends in an XMLException here, whereas QXMLReader answers it with a different
  // exception.
  for (const std::string& xml : {std::string(), std::string("<W>"), std::string("<!DOCTYPE W SYSTEM 'w.dtd'><W/>"),
                                 std::string("<!DOCTYPE W [<!ENTITY e 'x'>]><W/>"), verschachtelt(257)}) {
    EXPECT_THAT(datenart.lies(xml).abbruch, StartsWith("Fehler beim Parsen des S-XMLs: ")) << xml;
  }
  EXPECT_EQ(datenart.lies(verschachtelt(256)).abbruch, "");

  // The path of every attribute repeats the namespace that the text names once.
  std::string attribute = "<W xmlns:p='urn:" + std::string(10'000, 'n') + "'";
  // The namespace has 10,004 characters, so 3,300 attribute paths need more than 33,000,000,
  // although the text itself stays below 50,000.
  for (int i = 0; i < 3'300; ++i) attribute += " p:a" + std::to_string(i) + "=''";
  EXPECT_EQ(datenart.lies(attribute + "/>").abbruch,
            "Fehler beim Parsen des S-XMLs: Die Pfade aller Elemente sind zusammen länger als 32000000 Zeichen.");

  auto vorgang = datenart.lies("<W/>");
  // With no store to write to, the reader refuses before it looks for values. Once Daten is set,
  // the missing Zusatzdaten pointer matters as soon as the text contains such a section.
  XMLReaderErgebnis ergebnis;
  EXPECT_THROW(datenart.reader.read("<W/>", ergebnis, {}, &vorgang.logger, vorgang.fehler), std::invalid_argument);
  ergebnis.Daten = &vorgang.daten;
  // Returns an empty text if nothing is thrown, which makes the expectations below fail. With vz 0
  // the message shows the appVersion 7 in place of the year.
  const auto gesamtText = [&](int vz) {
    try {
      Datenart({}, false, vz)
          .reader.read("<Zusatzdaten><k/></Zusatzdaten>", ergebnis, {}, &vorgang.logger, vorgang.fehler);
    } catch (const XMLException& ausnahme) {
      return ausnahme.getGesamtText();
    }
    return std::string();
  };
  EXPECT_THAT(gesamtText(2020), StartsWith("Fehler für Applikation <app> Datenart <Liste> VeranlagungsJahr <2020>"));
  EXPECT_THAT(gesamtText(0),
              testing::AllOf(HasSubstr("VeranlagungsJahr <7>"), HasSubstr("#Zusatzdaten darf nicht NULL")));
}

TEST(SXMLWriter, WritesInTableOrderAndFillsMissingOccurrences) {
  // Titel has form index 2, so an empty first W is written before it. Text 2 in Zeile 3 likewise
  // brings two empty Zeile and one empty Text. The output follows the table, not the order of the
  // values, so Titel comes after the Zeile elements. Intern is no nutzdatenFeld and is left out
  // without an error.
  const std::string xml = Datenart().schreibe({{id("/W/Titel", {2, 1}), ""},
                                               {id("/W/Zeile/Text", {2, 3, 2}), "x"},
                                               {id("/W/Fertig", {2, 1}), "1"},
                                               {id("/W/Intern", {1, 1}), "1"}});
  EXPECT_EQ(ohneEinrueckung(xml),
            "<W/><W><Zeile/><Zeile/><Zeile><Text/><Text>x</Text></Zeile><Text/><Fertig>1</Fertig></W>");
}

TEST(SXMLWriter, PlacesZusatzdatenByPathOrLastStepOverFieldValues) {
  // The last step is enough for @version and Tief because it occurs once in the table. Text occurs
  // twice and needs the full path; its new value replaces the stored one. Tief creates the Zeile
  // it belongs in.
  const std::string xml = Datenart().schreibe({{id("/W/Titel", {1, 1}), "alt"}},
                                              {{"@version", ""}, {"/{}:W/{}:Text", "neu"}, {"Tief", "t"}});
  EXPECT_EQ(ohneEinrueckung(xml), R"(<W version=""><Zeile><Tief>t</Tief></Zeile><Text>neu</Text></W>)");
}

TEST(SXMLWriter, ConvertsDisplayedValues) {
  DarstellungsInformation darstellung;
  darstellung.setWert(DarstellungsSchluessel::kWertWahr, "ja");
  darstellung.setWert(DarstellungsSchluessel::kWertFalsch, "nein");
  XMLWriterModus modus;
  modus.Darstellung = &darstellung;
  // The stored value is the displayed "ja", which the writer turns into the wertWahr of the
  // field's format.
  EXPECT_THAT(Datenart().schreibe({{id("/W/Fertig", {1, 1}), "ja"}}, {}, modus), HasSubstr("<Fertig>1</Fertig>"));
}

TEST(SXMLWriter, RefusesWhatHasNoPlaceInTheDocument) {
  // OhneKnoten is in the metadata but in no table row. Text below Zeile has three levels, so two
  // indices leave level 3 open, and indices start at 1. XML 1.0 cannot hold 0x1A or a null
  // character, not even as a reference; the explicit length 3 keeps the null inside the string.
  // The key version lacks the @ of the attribute step.
  const struct {
    Werte werte;
    Zusatzdaten zusatzdaten;
    XMLWriterModus modus;
    const char* meldung;
  } faelle[] = {
      {{}, {}, {nullptr, nullptr, "v", true}, "#Vorsatz muss leer sein"},
      {{}, {}, {nullptr, nullptr, "", false}, "#ErsetzeXMLSonderzeichen muss true sein"},
      {{{id("/W/Fremd", {1, 1}), "x"}}, {}, {}, "'/W/Fremd' ist nicht in den Metadaten modelliert."},
      {{{IdentifierImpl("/W/Titel", {1, 1}, 1), "x"}}, {}, {}, "'/W/Titel' darf kein Untersachbereich"},
      {{{id("/W/OhneKnoten", {1, 1}), "x"}}, {}, {}, "'/W/OhneKnoten' wurde keine Abbildung"},
      {{{id("/W/Zeile/Text", {1, 1}), "x"}}, {}, {}, "keinen gültigen Index für die Ebene 3"},
      {{{id("/W/Titel", {0, 1}), "x"}}, {}, {}, "keinen gültigen Index für die Ebene 1"},
      {{{id("/W/Titel", {1, 1}), "\x1A"}}, {}, {}, "nicht als XML schreiben"},
      {{{id("/W/Zeile/Nr", {1, 1, 1}), "\x1A"}}, {}, {}, "nicht als XML schreiben"},
      {{{id("/W/Titel", {1, 1}), std::string("a\0b", 3)}}, {}, {}, "nicht als XML schreiben"},
      {{}, {{"Text", "x"}}, {}, "'Text' ist nicht eindeutig."},
      {{}, {{"version", "x"}}, {}, "'version' aus den Zusatzdaten ist laut XML-Schema nicht gültig."},
  };
  const Datenart datenart;
  for (const auto& fall : faelle) {
    EXPECT_THAT([&] { datenart.schreibe(fall.werte, fall.zusatzdaten, fall.modus); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(fall.meldung)));
  }
}

TEST(SXML, ReadsBackWhatWasWritten) {
  Datenart datenart;
  // A parser turns a raw carriage return into a line feed and, in attributes, raw breaks and tabs
  // into blanks. These texts go into elements and attributes and come back unchanged only if the
  // writer escapes such characters. The ones made of blanks and breaks must not be mistaken for
  // indentation.
  for (const char* text : {"Öl für 5 € & <mehr> \"so\" 'oder' ]]>", " a\nb\r\nc\r\td ", " ", "\n", "\n      ", "\r"}) {
    const Werte werte = {{id("/W/Titel", {1, 1}), text},
                         {id("/W/Zeile/Nr", {1, 2, 1}), text},
                         {id("/W/Zeile/Text", {1, 1, 1}), "1"},
                         {id("/W/Zeile/Text", {1, 1, 2}), text},
                         {id("/W/Zeile/Teil/Tief", {1, 2, 1, 1}), ""},
                         {id("/W/Preis/Wert", {1, 1, 1}), text},
                         {id("/W/Preis/Einheit", {1, 1, 1}), "EUR"}};
    const std::string xml = datenart.schreibe(werte, {{"@version", "1"}});
    const auto vorgang = datenart.lies(xml);
    // Both sides pass through a store, so the order in which the values are listed above does not
    // matter.
    EXPECT_EQ(vorgang.werte(), alsZeilen(speicher(werte))) << xml;
    EXPECT_THAT(vorgang.codes, IsEmpty());
  }
}

TEST(SXML, KeepsTheValueOfAFieldThatIsTheRoot) {
  // The field path has two steps but the document just one element; the missing W counts as 1, so
  // the value returns at 1 1.
  Datenart datenart({{0, "/{}:Titel", 'F', "", "", "/W/Titel", false, 1}});
  EXPECT_THAT(datenart.lies(datenart.schreibe({{id("/W/Titel", {1, 1}), "x"}})).werte(), ElementsAre("/W/Titel 1 1=x"));
}

TEST(SXML, CountsOnlyFormAndLineWhereFieldNamesAreUnique) {
  Datenart datenart(namensSchema(), true);
  // The two indices are form and line. Text 1 2 therefore belongs in the second Zeile, and an
  // empty first one is written ahead of it.
  const std::string xml = datenart.schreibe({{id("Text", {1, 2}), "b"}, {id("Titel", {1, 1}), "a"}});
  EXPECT_EQ(ohneEinrueckung(xml), "<W><Titel>a</Titel><Zeile/><Zeile><Text>b</Text></Zeile></W>");
  EXPECT_THAT(datenart.lies(xml).werte(), ElementsAre("Text 1 2=b", "Titel 1 1=a"));
}

TEST(SXML, SaysWhatIsWrongWithABrokenTable) {
  const auto schreibeTitel = [](const char* pfad) {
    // The path is captured by value, because the matcher runs the returned lambda after the outer
    // call has ended.
    return [pfad] {
      Datenart({{0, pfad, 'F', "", "", "/W/Titel", false, 1}}).schreibe({{id("/W/Titel", {1, 1}), "x"}});
    };
  };
  EXPECT_THAT(schreibeTitel("/W/Titel"), ThrowsMessage<std::invalid_argument>(HasSubstr("ist nicht qualifiziert")));
  // The path is well formed, but the table has no row for its parent.
  EXPECT_THAT(schreibeTitel("/{}:W/{}:Titel"), ThrowsMessage<std::invalid_argument>(HasSubstr("'/{}:W' fehlt")));

  // The row counts at /W/A/B, which is level 3, while its field /W/x has two levels.
  EXPECT_THAT(Datenart({{0, "/{}:W", 'S', "", "/W/A/B", "/W/x", false, 1}}).lies("<W/>").abbruch,
              HasSubstr("tiefer als das Feld /W/x"));
  EXPECT_THAT(Datenart(namensSchema()).lies("<W><Titel/></W>").abbruch, HasSubstr("ist kein Pfad"));
}

TEST(InstanceNode, TakesNoNullChild) {
  EXPECT_THROW(InstanceNode("/{}:W", 0, 1).fuegeKindHinzu(nullptr), std::invalid_argument);
}

TEST(XmlEscape, ReplacesTheFiveMarkupCharacters) {
  // Each character is replaced once: the ampersand that begins a reference is not escaped again.
  EXPECT_EQ(xmlEscape("ä<b&\"c\"'>"), "ä&lt;b&amp;&quot;c&quot;&apos;&gt;");
}

}  // namespace
}  // namespace queltorules_30_0
