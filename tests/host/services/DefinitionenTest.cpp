/*
 * Tests the definitions from which the host answers questions about tax offices, number formats
 * and check digit methods. `parseDefinitionen` turns the text of an INI file into data for a
 * `DefinitionsdatenService`; without an argument the service uses its built-in data. The tests
 * query both kinds and then feed in faulty texts, whose errors must name the file and the line.
 * `kBerlin` is the smallest sound text, and the cases append to it.
 */
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "host/services/DefinitionsdatenService.h"
#include "host/services/HostError.h"

namespace tamo::host {
namespace {

const std::string kBerlin = R"([Verfahren A]
art = 11er-Verfahren
faktoren = 1 1 1 1 1 1 1 1 1 1 1 1
[Land Berlin]
nummern = 11
anzeige = (FF) BBB/UUUU-P
verfahren = A
)";

TEST(Definitionen, KnowEveryOfficeUnderAStatesNumbersByDefault) {
  const DefinitionsdatenService service;
  EXPECT_TRUE(service.istFinanzamtBekannt(9299));
  // An office number is known by default if its first two digits belong to a state: 92 does, 93
  // does not.
  for (const int nummer : {9300, 999, 0, -1}) EXPECT_FALSE(service.istFinanzamtBekannt(nummer)) << nummer;
  EXPECT_EQ(service.getBundesland(53), "Nordrhein-Westfalen");
  EXPECT_EQ(service.getBundesland(93), "");
  EXPECT_EQ(service.getFormatierung(93), nullptr);

  // A failed conversion must leave the target as it was. The numbers begin with an unknown state,
  // have a fifth digit other than 0, are one digit short, and contain a letter.
  std::string landesform = "untouched";
  for (const char* nummer : {"9381081508155", "9181181508155", "918108150815", "91810815081x5"}) {
    EXPECT_NE(service.konvertiereSteuernummer(nummer, landesform), 0) << nummer;
  }
  EXPECT_EQ(landesform, "untouched");
}

TEST(Definitionen, PreferTheMethodOfTheDistrictThenThatOfTheOffice) {
  const DefinitionsdatenService service(parseDefinitionen(kBerlin + R"(finanzaemter = genannte
gesperrt = 11..0999.*
[Verfahren Amt]
art = 11er-Verfahren-NRW
faktoren = 2 2 2 2 2 2 2 2 2 2 2 2
[Verfahren Bezirk]
art = 11er-Verfahren
faktoren = 3 3 3 3 3 3 3 3 3 3 3 3
[Finanzamt 1113]
[Finanzamt 1114]
verfahren = Amt
bezirke = 200-299 Bezirk
[Laenderkuerzel]
gueltig = CH LI)",
                                                          "test.ini"));
  const auto faktor = [&service](int amt, int bezirk) {
    // The service hands over ownership of the method, so the pointer has to be wrapped. The
    // factors are all 1, 2 or 3, and any one of them tells which method was chosen.
    const std::unique_ptr<iface::IPruefziffernverfahrensdaten> verfahren(
        service.getPruefziffernverfahren(11, amt, bezirk));
    return verfahren->getFaktoren().at(11);
  };
  // Without an office, and for 1113, which names no method, that of the state applies. Office 1114
  // has its own, except in the districts 200 to 299, both ends included; 199 and 300 fall back to
  // the office.
  EXPECT_THAT((std::vector{faktor(-1, 200), faktor(1113, 200), faktor(1114, 199), faktor(1114, 200), faktor(1114, 299),
                           faktor(1114, 300)}),
              testing::ElementsAre(1, 1, 2, 3, 3, 2));
  // With `genannte` only offices that have a section are known, so 1115 is not, although 11 is a
  // number of the state.
  EXPECT_TRUE(service.istFinanzamtBekannt(1113));
  EXPECT_FALSE(service.istFinanzamtBekannt(1115));
  EXPECT_THAT(service.getNegativmuster(11), testing::ElementsAre(testing::Key("11..0999.*")));
  EXPECT_TRUE(service.istLaenderkuerzelGueltig("LI"));
  EXPECT_FALSE(service.istLaenderkuerzelGueltig("DE"));

  std::string landesform;
  // The number splits into 11, 13, 0, 123, 4567 and 8. The display pattern uses the office 13, the
  // district, the number within it and the check digit; the state and the 0 are dropped.
  EXPECT_EQ(service.konvertiereSteuernummer("1113012345678", landesform), 0);
  EXPECT_EQ(landesform, "(13) 123/4567-8");
}

TEST(Definitionen, NameTheLineOfAFault) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "x.ini:1: no [Land]"},
      {"a = b", "x.ini:1: expected [section]"},
      {kBerlin + "nummern = 12", "x.ini:8: nummern: given twice"},
      {kBerlin + "# \xFF\nname = \xFF", "x.ini:9: not UTF-8"},
      {kBerlin + "gespert = 1", "x.ini:8: gespert: unknown key"},
      {kBerlin + "[Amt 1113]", "x.ini:8: Amt: unknown section"},
      {kBerlin + "[Finanzamt 1213]", "x.ini:8: Finanzamt: belongs to no [Land]"},
      {kBerlin + "[Finanzamt 1113]\nverfahren = B", "x.ini:9: verfahren: no [Verfahren B]"},
      {kBerlin + "[Finanzamt 1113]\nbezirke = 5-4 A", "x.ini:9: bezirke: expected a number from 5"},
      {kBerlin + "[Land X]\nnummern = 11\nanzeige = FFBBBUUUUP\nverfahren = A", "x.ini:9: nummern: 11 is taken"},
      {kBerlin + "[Land X]\nanzeige = FF/BBB/UUUP", "x.ini:9: anzeige: expected"},
      {"[Verfahren A]\nart = 11er", "x.ini:2: art: unknown"},
      {"[Verfahren A]\nart = 11er-Verfahren\nfaktoren = 1 2", "x.ini:3: faktoren: expected twelve"},
      {"[Verfahren A]\nart = 2er-Verfahren\nfaktoren = 1 1 1 1 1 1 1 1 1 1 1 1", "x.ini:1: summanden: missing"}};
  for (const auto& fault : cases) {
    // Only the beginning of the message is compared, so the wording after it may change freely.
    EXPECT_THAT([&fault] { parseDefinitionen(fault.first, "x.ini"); },
                testing::ThrowsMessage<HostError>(testing::StartsWith(fault.second)));
  }
}

}  // namespace
}  // namespace tamo::host
