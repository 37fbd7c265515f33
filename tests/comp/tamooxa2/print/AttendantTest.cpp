/*
 * Checks what two attendants publish into the variable scopes while a form is walked through. The
 * fixture is itself a print run, so the tests reach state, global and protokoll as members.
 * besuche stands in for the walk over one field: it opens a local scope, calls beginField, closes
 * the scope and returns it for reading. Tests of blocks and groups open a scope themselves first,
 * because beginSubArea has nothing to write to without one.
 */
#include <optional>
#include <string>

#include "comp/tamooxa2/print/BasicIteratorAttendant.h"
#include "comp/tamooxa2/print/PropertyPublisherAttendant.h"
#include "host/api/print/DataItemDataField.h"
#include "tests/support/Drucklauf.h"

namespace tamo::print2 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Variablen = BaseIntrusivePtr<FormatStateVariables>;

// The smallest form instance the attendants can work with; the name of its template is what later
// appears as vordruck.name.
struct Vordruck : FormatTemplateInstanceAbstract {
  const FormatTemplate& getTemplate() const override { return vorlage; }
  FormatTemplate vorlage{"Anmeldungssteuern"};
};

struct AttendantTest : testing::Test, test::Drucklauf {
  /// The field's scope as the attendant leaves it.
  Variablen besuche(IteratorAttendant& attendant, const BaseIntrusivePtr<DataField>& feld) {
    // The pointer holds a reference of its own, so the scope can still be read after closeScope.
    Variablen lokal = &state.openScope();
    attendant.beginField(&state, &element, feld.get());
    state.closeScope();
    return lokal;
  }

  // Visits a new field per call, so a second call shows whether the first used up the extra room;
  // nullopt means the variable was not set at all.
  std::optional<std::string> platzVorNaechstemFeld() {
    return besuche(basic, new DataField({.feldformat = "String"}))->getStringVariable("haru.platzDavor");
  }

  Vordruck element;
  BasicIteratorAttendant basic;
  PropertyPublisherAttendant publisher;
};

TEST_F(AttendantTest, AFieldGetsItsFormattedValueAndOnlyTheColumnsThatItHas) {
  // The year completes a date without one: "01.05." in the format TT.MM. becomes "01.05.2017",
  // while feld.kzwert holds just the digits 0105.
  global->setStringVariable("export.meta.veranlagungszeitraum", "2017");
  const Variablen mit = besuche(
      basic,
      new DataField(
          {.wert = "01.05.", .feldformat = "Datum", .datumsformat = "TT.MM.", .kennzahl = "83", .sachbereich = "11"}));
  EXPECT_EQ(mit->getStringVariable("feld.wert"), "01.05.2017");
  EXPECT_EQ(mit->getStringVariable("feld.kzwert"), "0105");
  EXPECT_EQ(mit->getStringVariable("feld.kz"), "83");
  EXPECT_EQ(mit->getStringVariable("feld.sb"), "11");

  const Variablen ohne = besuche(basic, new DataField({.wert = "Text", .feldformat = "String"}));
  EXPECT_EQ(ohne->getStringVariable("feld.wert"), "Text");
  EXPECT_EQ(ohne->getStringVariable("feld.sbkey"), "99");
  for (const char* name : {"feld.kz", "feld.kzwert", "feld.sb"}) EXPECT_FALSE(ohne->hasVariable(name)) << name;
  EXPECT_THAT(protokoll.fehler(), ElementsAre());
}

TEST_F(AttendantTest, OnlyTheFirstFieldOfABlockOrRowGetsRoomAbove) {
  state.openScope();
  basic.beginBlock(&state, &element);
  EXPECT_EQ(platzVorNaechstemFeld(), "5");
  EXPECT_EQ(platzVorNaechstemFeld(), std::nullopt);

  // Set at this point, so that the block above has already shown the default of 5.
  global->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
  state.openScope();
  basic.beginMultiBlock(&state, &element, 2);
  EXPECT_EQ(platzVorNaechstemFeld(), "2");
  EXPECT_EQ(platzVorNaechstemFeld(), std::nullopt);
}

TEST_F(AttendantTest, GroupsAnnounceTheirPlace) {
  const auto& lokal = state.openScope();
  basic.beginPrintout(&state, &element, 1234);
  basic.beginSubArea(&state, &element, 3);
  basic.beginMultiBlock(&state, &element, 7);
  EXPECT_EQ(lokal.getStringVariable("vordrucknr"), "1234");
  EXPECT_EQ(lokal.getStringVariable("vordruck.name"), "Anmeldungssteuern");
  EXPECT_EQ(lokal.getStringVariable("untersachbereich.aktuellerUSB"), "3");
  EXPECT_EQ(lokal.getStringVariable("mzibereich.aktuellerMZI"), "7");
}

TEST_F(AttendantTest, AMissingScopeOrServiceIsLoggedAndNothingThrows) {
  const BaseIntrusivePtr<DataField> feld = new DataField({.wert = "1000", .feldformat = "Zahl"});
  // No local scope has been opened yet, so the field is given up and the sub-area skipped, each
  // with one error.
  basic.beginField(&state, &element, feld.get());
  basic.beginSubArea(&state, &element, 1);
  EXPECT_THAT(
      protokoll.fehler(),
      ElementsAre("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                  "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"));

  // An object of another type under the service's name makes the lookup fail; the field is still
  // formatted, 1000 to 1.000.
  state.setService(DataSetServiceTaMoDataImplName, new SimplyTypedMap);
  EXPECT_EQ(besuche(basic, feld)->getStringVariable("feld.wert"), "1.000");
  // fehler empties the log, so just the errors since the last check appear.
  EXPECT_THAT(protokoll.fehler(),
              ElementsAre(StartsWith("Kann Service "), "DataSetService nicht gefunden - wird ignoriert"));
  EXPECT_EQ(basic.mapReligion(&state, feld, 2017), "");
}

TEST_F(AttendantTest, NamesLegalForms) {
  const auto name = [&](const char* wert) { return basic.mapRechtsform(new DataField({.wert = wert})); };
  EXPECT_EQ(name("35"), "Gesellschaft mit beschränkter Haftung");
  EXPECT_EQ(name("+099"), "Sonstige ausländische Rechtsform");
  // The whole text must be a number, with no blank before it or letter after it. 4294967331 is
  // 2^32 + 35 and would pass for 35 if cut to 32 bits.
  for (const char* wert : {"17", "abc", "", " 35", "35x", "4294967331"})
    EXPECT_EQ(name(wert), "Schlüssel unbekannt") << wert;
}

TEST_F(AttendantTest, NamesReligionsByYear) {
  // For value 10 the name is read from another field: 0100402 leads to 0100422 and 0101021 to
  // 0101041, each 20 higher, and a path before the number is ignored. 0101022 does not lead to
  // 0101042, and 0100410, for which no field 0100430 is set, also gets the general name. That name
  // is spelled differently in 2011 and 2012.
  setze("", {{"0100422", "Erste"}, {"0101041", "Letzte"}, {"0101042", "Keine"}});
  const struct {
    const char* kennung;
    const char* wert;
    int jahr;
    const char* name;
  } faelle[] = {{"", "03", 2012, "Römisch-katholisch"},        {"", "06", 2011, "evangelisch-uniert"},
                {"", "06", 2012, "Schlüssel unbekannt"},       {"", "24", 2005, "Schlüssel unbekannt"},
                {"", "24", 2006, "jüdische Gemeinde Hamburg"}, {"", "25", 2011, "Schlüssel unbekannt"},
                {"/A/0100402", "10", 2017, "Erste"},           {"0101021", "10", 2011, "Letzte"},
                {"/A/0101022", "10", 2012, "Sonstige"},        {"/A/0100410", "10", 2011, "sonstige"}};
  for (const auto& [kennung, wert, jahr, name] : faelle) {
    EXPECT_EQ(basic.mapReligion(&state, new DataField({.kennung = kennung, .wert = wert}), jahr), name) << wert;
  }
}

BaseIntrusivePtr<DataField> feldMitProperties() {
  using Namen = DataItemSetTaMoData2;
  // Text, unsigned and signed numbers are mixed here so that a test can read each back by its own
  // type; Eigenes is a name the mapping does not know.
  const AbstractDataItem::Properties properties = {{std::string(Namen::PROPERTY_WERT), "abc"},
                                                   {std::string(Namen::PROPERTY_WERTLAENGE), 3U},
                                                   {std::string(Namen::PROPERTY_INDEX) + "2", -4},
                                                   {std::string(Namen::PROPERTY_ERSTE_SEITE_FELD), true},
                                                   {"Eigenes", "x"}};
  return new DataItemDataField({}, new AbstractDataItem("A", properties));
}

TEST_F(AttendantTest, MappingPublishesKnownPropertiesWithTheirType) {
  publisher.getKonfiguration()->setStringVariable("exportModus", "Mapping");
  publisher.beginIteration(&state, &element);
  const Variablen lokal = besuche(publisher, feldMitProperties());
  EXPECT_EQ(lokal->getStringVariable("feld.wert"), "abc");
  EXPECT_EQ(lokal->getUnsignedVariable("feld.wert.laenge"), 3U);
  EXPECT_EQ(lokal->getIntVariable("feld.index.2"), -4);
  EXPECT_FALSE(global->hasVariable("feld.wert"));
  // A known property that is not exported gets a warning, an unknown one an error.
  EXPECT_THAT(protokoll.nimm(iface::Warn), ElementsAre("Property nicht exportiert: ErsteSeiteFeld"));
  EXPECT_THAT(
      protokoll.fehler(),
      ElementsAre(
          "Fehlende Information, worunter die Property [Eigenes] veroeffentlicht werden soll - wird ignoriert"));
}

TEST_F(AttendantTest, WithoutMappingPropertiesKeepTheirNames) {
  publisher.beginIteration(&state, &element);
  const Variablen lokal = besuche(publisher, feldMitProperties());
  EXPECT_EQ(lokal->getStringVariable("Eigenes"), "x");
  EXPECT_FALSE(lokal->hasVariable("feld.wert"));

  // A plain DataField carries no data item; that is logged and nothing is thrown.
  besuche(publisher, new DataField({}));
  EXPECT_THAT(protokoll.fehler(), ElementsAre(StartsWith("Fehler: aufruf mit DataField, das keine DataItem ist!")));
}

}  // namespace
}  // namespace tamo::print2
