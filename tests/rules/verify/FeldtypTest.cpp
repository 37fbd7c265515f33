/*
 * Runs the predefined field types on sample values, first through verify() alone and then through
 * VordefiniertPruefer, which adds result entries and conversion for display. An id of 0 stands for
 * no fault, and other ids lead to an error text. EinLand supplies the definition data where a type
 * needs it. The later tests use a fixture that is new for every test but keeps its result entries
 * between calls within one.
 */
#include <gmock/gmock.h>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/FormatPruefKontext.h"
#include "rules/formats/errors/DefaultFehlerLookup.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/results/ValidationLogger.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/Text.h"
#include "rules/verify/VordefiniertPruefer.h"
#include "tests/rules/verify/EinLand.h"
#include "tests/support/RecordingLogger.h"

namespace queltorules_30_0 {
namespace {

using testing::FieldsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// The order of the checks is part of the contract, since a value with several faults gets just one
// id. A tax id with a letter gives 701 before its digits are counted, and a wrong digit pattern
// gives 702 before the check digit is looked at.
TEST(Feldtyp, AnswersTheIdOfTheFirstFault) {
  // Two-digit years still need the leap year rule: 29.02.16 and 29.02.00 are valid, 29.02.17 is
  // not.
  const struct {
    // Among its first ten digits an IDNr needs a repeated one: 01234567888 has two 8s and passes.
    // Verfahrenskennung treats the same samples the other way round: it accepts 12345678903, which
    // has no repetition there, and refuses 01234567888.
    const char* typ;
    // For an IBAN the ids follow the checks from coarse to fine: general shape, known country, the
    // country's own layout, check digits. DE59 in place of DE58 passes the first three and fails
    // only the last.
    int id;
    // The samples sit close to the limits. The last part of a mail address may have 13 letters but
    // not 14, and a BIC has 8 or 11 characters. The address with 100000 dots must be refused
    // without exhausting the matcher.
    std::vector<std::string> werte;
  } faelle[] = {
      {"EMail", 0, {"a.b+c%d@mail.example.org", "a@b.abcdefghijklm"}},
      {"EMail", 501, {"a@b.c", "a@b.abcdefghijklmn", "a@org", "ä@b.de", "a@b.de\n", "a@" + std::string(100000, '.')}},
      {"DATUM_MMJJ", 0, {"01.17", "12.17"}},
      {"DATUM_MMJJ", 401, {"00.17", "13.17", "1.17", "01-17", "01.1x"}},
      {"DATUM_TTMMJJ", 0, {"29.02.16", "29.02.00", "31.12.17", "30.04.17"}},
      {"DATUM_TTMMJJ", 401, {"29.02.17", "30.02.16", "31.04.17", "32.01.17", "00.01.17", "15.00.17", "15.13.17", ""}},
      {"IDNr", 0, {"86095742719", "11213456783", "01234567888"}},
      {"IDNr", 701, {"8609574271x"}},
      {"IDNr", 702, {"12345678903", "11112345678", "11223456789"}},
      {"IDNr", 703, {"8609574271"}},
      {"IDNr", 704, {"86095742718"}},
      {"Laenderkuerzel", 0, {"AT"}},
      {"Laenderkuerzel", 801, {"XX"}},
      {"Bundesfinanzamtsnummer", 0, {"9181"}},
      {"Bundesfinanzamtsnummer", 201, {"918", "+918"}},
      {"Bundesfinanzamtsnummer", 202, {"9199"}},
      {"Verfahrenskennung", 0, {"12345678903"}},
      {"Verfahrenskennung", 1201, {"1234567890"}},
      {"Verfahrenskennung", 1202, {"01234567888"}},
      {"Verfahrenskennung", 1203, {"12345678904"}},
      {"Registrierungsnummer", 0, {"EU276123454", "EU276123081"}},
      {"Registrierungsnummer", 1301, {"EU27612345"}},
      {"Registrierungsnummer", 1302, {"DE276123454", "EU27612345x"}},
      {"Registrierungsnummer", 1303, {"EU180123450"}},
      {"Registrierungsnummer", 1304, {"EU276123456", "EU276123080"}},
      {"deutscheUStIdNr", 0, {"136695976"}},
      {"deutscheUStIdNr", 1101, {"DE136695976"}},
      {"deutscheUStIdNr", 1102, {"023456782"}},
      {"deutscheUStIdNr", 1103, {"136695977"}},
      {"IBAN",
       0,
       {"DE58123456780123456789", "NO2812345678901", "GB42ABCD12345612345678", "FR1420041010050500013m02606"}},
      {"IBAN", 601, {"DE58", "DE58 123456780123456789", "D158123456780123456789", "DE58" + std::string(31, '1')}},
      {"IBAN", 602, {"de58123456780123456789", "US58123456780123456789"}},
      {"IBAN",
       603,
       {"DE5812345678012345678", "DE5812345678012345678A", "GB42abcd12345612345678", "FR1420041010050500013M0260A"}},
      {"IBAN", 604, {"DE59123456780123456789"}},
      {"BIC", 0, {"ABCDDEFF", "ABCDDEFF123", "ABCDBLFF"}},
      {"BIC", 101, {"ABCDDEF", "ABCDDEFF12", "ABC1DEFF", "ABCDDEF-"}},
      {"BIC", 102, {"ABCDXXFF", "abcddeff"}},
  };
  const EinLand land;
  for (const auto& [typ, id, werte] : faelle) {
    for (const std::string& wert : werte) {
      EXPECT_EQ(getFeldtypVordefiniert(typ).verify(wert, &land), id) << typ << ' ' << wert.substr(0, 40);
    }
    const std::string schluessel = VordefiniertPruefer(typ).getFehlerSchluessel();
    // Each id in the table, 0 included, must have a text under the key of its type, so an id added
    // without one fails here.
    EXPECT_NO_THROW(DefaultFehlerLookup().getVordefiniertFehlertext(schluessel, id)) << typ << ' ' << id;
  }
  // Without definition data these types cannot judge the value and accept it, even though "XX" is
  // neither a number nor a known country.
  EXPECT_EQ(getFeldtypVordefiniert("Laenderkuerzel").verify("XX", nullptr), 0);
  EXPECT_EQ(getFeldtypVordefiniert("Bundesfinanzamtsnummer").verify("XX", nullptr), 0);
}

TEST(Feldtyp, KnowsIbanAndBicOfEveryCountry) {
  const char* const beispiele =
      "AT611904300234573201 BE68539007547034 BG80BNBG96611020345678 CH9300762011623852957 "
      "CY17002001280000001200527600 CZ6508000000192000145399 DE89370400440532013000 DK5000400440116243 "
      "EE382200221020145685 ES9121000418450200051332 FI2112345600000785 FR1420041010050500013M02606 "
      "GB29NWBK60161331926819 GI75NWBK000000007099453 GR1601101250000000012300695 HR1210010051863000160 "
      "HU42117730161111101800000000 IE29AIBK93115212345678 IS140159260076545510730339 IT60X0542811101000000123456 "
      "LI21088100002324013AA LT121000011101001000 LU280019400644750000 LV80BANK0000435195001 "
      "MC5811222000010123456789030 MT84MALT011000012345MTLCAST001S NL91ABNA0417164300 NO9386011117947 "
      "PL61109010140000071219812874 PT50000201231234567890154 RO49AAAA1B31007593840000 SE4550000000058398257466 "
      "SI56263300012039086 SK3112000000198742637541 SM86U0322509800000000270100";
  for (const std::string& iban : split(beispiele, ' ')) {
    EXPECT_EQ(getFeldtypVordefiniert("IBAN").verify(iban, nullptr), 0) << iban;
    // One digit too many breaks the country's layout, so the answer is 603 and the check digits
    // are not reached.
    EXPECT_EQ(getFeldtypVordefiniert("IBAN").verify(iban + '0', nullptr), 603) << iban;
    // Reuses the country letters to build an eight-character BIC: AT gives ABCDATFF. Both types
    // therefore have to know the same countries.
    EXPECT_EQ(getFeldtypVordefiniert("BIC").verify("ABCD" + iban.substr(0, 2) + "FF", nullptr), 0) << iban;
  }
}

struct Pruefer : testing::Test {
  // Everything the context points to lives only for this call, apart from ergebnis and land.
  // Entries therefore add up over several calls in a test, and the size checks below count all of
  // them.
  VordefiniertPruefErgebnis pruefe(const char* typ, const char* wert, bool rilo = false) {
    const DarstellungsFormat format('.', darstellung, 2017);
    RecordingLogger log;
    ValidationLogger logger(&log);
    const IdentifierImpl feld("/A/B", {1, 1}, KeinUntersachbereich);
    const DatenImpl daten;
    return VordefiniertPruefer(typ).pruefeVordefiniert(
        FormatPruefKontext(wert, &feld, &ergebnis, false, &format, &land, &logger, &daten, rilo));
  }

  // Returns the converted text together with a message, which is empty on success. With
  // zurOberflaeche the stored form becomes the displayed one, otherwise the reverse.
  auto konvertiere(const char* typ, const char* wert, bool zurOberflaeche) const {
    return VordefiniertPruefer(typ).konvertiereVordefiniert(wert, DarstellungsFormat('.', darstellung, 2017),
                                                            zurOberflaeche, &land);
  }

  // Read anew by each call of the two helpers, so a setting takes effect from the next call on.
  DarstellungsInformation darstellung;
  EinLand land;
  ErgebnisFacade ergebnis;
};

TEST_F(Pruefer, LeavesErrorsToTheCallerAndReportsTestNumbersItself) {
  EXPECT_THAT(pruefe("IDNr", "86095742719"), FieldsAre(0, 1, true));
  EXPECT_THAT(pruefe("IDNr", "01234567889"), FieldsAre(704, 1, true));
  // A valid number with a leading 0 is a test number and gets an entry from the check itself. The
  // two faulty values before it added none, so the list holds exactly one entry.
  EXPECT_THAT(pruefe("IDNr", "01234567888"), FieldsAre(0, 2, false));
  ASSERT_EQ(ergebnis.getEintraege().size(), 1);
  EXPECT_EQ(ergebnis.getEintraege()[0].id, "testIDNummer");
}

// In rilo mode these types are skipped, so even "x" brings no fault. UStIdNr does without
// definition data and is still checked.
TEST_F(Pruefer, SkipsTypesThatNeedDefinitionDataForRilo) {
  for (const char* typ : {"Steuernummer", "Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
    EXPECT_THAT(pruefe(typ, "x", true), FieldsAre(0, 0, false)) << typ;
  }
  EXPECT_THAT(pruefe("UStIdNr", "x", true), FieldsAre(901, 1, true));
}

TEST_F(Pruefer, ConvertsTaxNumbersOnlyOnRequest) {
  // Without the setting the displayed form is not accepted as input, and conversion returns the
  // stored form unchanged.
  EXPECT_THAT(pruefe("Steuernummer", "181/815/08155@91"), FieldsAre(1001, 1, true));
  EXPECT_THAT(konvertiere("Steuernummer", "9181081508155", true), Pair("9181081508155", ""));

  // Switches conversion on for both directions. From here on the checks expect the form with
  // slashes.
  darstellung.setWert("KonvertiereSteuernummer", "j");
  EXPECT_THAT(konvertiere("Steuernummer", "9181081508155", true), Pair("181/815/08155@91", ""));
  EXPECT_THAT(konvertiere("Steuernummer", "181/815/08155@91", false), Pair("9181081508155", ""));
  EXPECT_THAT(konvertiere("IBAN", "", true), Pair("", "Wert mit der Länge 0 wird nicht konvertiert."));
  EXPECT_THAT(pruefe("Steuernummer", "181/815/08155@91"), FieldsAre(0, 1, true));
  // The last digit should be 5, so the number converts but then fails its check digit.
  EXPECT_THAT(pruefe("Steuernummer", "181/815/08156@91"), FieldsAre(1005, 1, true));
  // This value cannot be converted. The check answers with id 0 but writes its own entry, the only
  // one in the list, since the faults 1001 and 1005 above were left to the caller.
  EXPECT_THAT(pruefe("Steuernummer", "181@91"), FieldsAre(0, 1, false));
  ASSERT_EQ(ergebnis.getEintraege().size(), 1);
  EXPECT_EQ(ergebnis.getEintraege()[0].id, "ungueltigeSteuernummer");
}

TEST_F(Pruefer, AnUnknownTypeFailsOnUse) {
  EXPECT_EQ(VordefiniertPruefer("Laenderkuerzel").getFehlerSchluessel(), "ungueltigesLänderkürzel");
  // Type names are case-sensitive, and the constructor accepts an unknown one. The error appears
  // only when the object is used, with a different text for checking than for asking for the key.
  EXPECT_THAT([this] { pruefe("iban", "x"); },
              ThrowsMessage<std::runtime_error>(StrEq("Ungültiger Vordefinierter Typ")));
  EXPECT_THAT([] { VordefiniertPruefer("iban").getFehlerSchluessel(); },
              ThrowsMessage<std::runtime_error>(StrEq("FeldtypName nicht untersützt!")));
}

}  // namespace
}  // namespace queltorules_30_0
