/*
 * Checks two queries that need no request: the selection lists of fields, returned as XML, and the
 * description of a rule set as pairs of name and value. Both draw on a FakeValidator, so a test
 * first adapts its rows, its data kind or its properties and then compares the answer. Rows have
 * to be changed before the first query, because the model is built only once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/services/PluginInformation.h"
#include "comp/tamooxa2/services/SelectListService.h"
#include "tests/comp/tamooxa2/FrameTest.h"

namespace tamo::oxa2 {
namespace {

using Services = FrameTest;

TEST_F(Services, ListTheOpenEnumerationsInTheOrderOfTheirNames) {
  FakeValidator validator;
  // With unique names a list is labelled with the bare field name, as in "Ort". Otherwise it
  // carries the whole path.
  validator.datenart.feldnamenEindeutig = true;
  // Gives a second field the enumeration of row 11, so that two lists come out and their order can
  // be checked.
  validator.zeilen[15].formatArt = validator.zeilen[11].formatArt;
  validator.zeilen[15].formatDaten = validator.zeilen[11].formatDaten;
  const SelectListService service(&validator, nullptr);
  const auto liste = [](const std::string& feld) {
    return "\t<AuswahlListe>\r\n\t\t<Feldkennung>" + feld +
           "</Feldkennung>\r\n\t\t<ListenElement>Halle</ListenElement>\r\n\t\t<ListenElement>Keller</ListenElement>\r\n"
           "\t</AuswahlListe>\r\n";
  };
  const auto dokument = [](const std::string& listen) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
           "<TamoGetAuswahlListen xmlns=\"http://example.org/TamoXML/1.0/TamoGetAuswahlListen\">\r\n" +
           listen + "</TamoGetAuswahlListen>";
  };

  std::string xml;
  EXPECT_EQ(service.getSelectList("", xml), ResultCode::Ok);
  EXPECT_EQ(xml, dokument(liste("Kennung") + liste("Ort")));
  xml.clear();
  EXPECT_EQ(service.getSelectList("/Bericht/Ort", xml), ResultCode::Ok);
  // A single list is labelled with the text of the query, here the path, although the bare name
  // would be unique.
  EXPECT_EQ(xml, dokument(liste("/Bericht/Ort")));
}

TEST_F(Services, ListNothingForOtherFields) {
  FakeValidator validator;
  validator.datenart.feldnamenEindeutig = false;
  const SelectListService service(&validator, nullptr);
  fake.logAllLevels();
  std::string xml;
  // An unknown field and a field without a list give the same code; only the log tells them apart.
  EXPECT_EQ(service.getSelectList("X", xml), ResultCode::NoSelectListData);
  EXPECT_THAT(fake.log, ElementsAre("2 {{ Einstieg >>tamo::oxa2::SelectListService::getSelectList<< ",
                                    "1 Keine Informationen zu Feld X gefunden.", StartsWith("2 }} Ausstieg")));
  EXPECT_EQ(service.getSelectList("/Bericht/Farbe", xml), ResultCode::NoSelectListData);
  EXPECT_THAT(fake.log, Contains("2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."));
  // A query without a result leaves the output string untouched.
  EXPECT_EQ(xml, "");

  service.getSelectList("", xml);
  EXPECT_THAT(xml, HasSubstr("<Feldkennung>/Bericht/Ort</Feldkennung>"));
}

TEST_F(Services, DescribeARuleSetByItsYearOrItsVersion) {
  using namespace std::string_literals;
  FakeValidator validator;
  // Only "Version" shows up in the basic description, as the label. The empty origin and the
  // number under "Datenart" are left out, and "VZ" and "AppVersion" have no effect while
  // "VZbasiert" is missing.
  validator.eigenschaften = {
      {"Version", "L"s}, {"BranchUrsprung", ""s}, {"Datenart", 1}, {"VZ", "2016"s}, {"AppVersion", "3"s}};
  const iface::PluginInformation grundstock = {{"Label-Information", "L"}, {"OXA Runtime-Version", "30_0"}};
  EXPECT_EQ(getPluginInformation(&validator), grundstock);

  for (const bool vzBasiert : {true, false}) {
    // The flag selects one of two entries: true gives the year 2016 from "VZ", false gives version
    // 3 from "AppVersion".
    validator.eigenschaften["VZbasiert"] = vzBasiert;
    iface::PluginInformation erwartet = grundstock;
    erwartet[vzBasiert ? "Veranlagungszeitraum" : "Version"] = vzBasiert ? "2016" : "3";
    EXPECT_EQ(getPluginInformation(&validator), erwartet);
  }
}

}  // namespace

}  // namespace tamo::oxa2
