/*
 * Tests yes-or-no questions asked of a print run or a single field. The first test evaluates
 * Bedingung_nichtFuerFABestimmt on a table of global variables, with a new print run per row. The
 * others call static functions of Basic_Bedingung with prepared fields, passed in directly or set
 * as the current field of the data service.
 */
#include <cstddef>
#include <optional>

#include "comp/tamooxa2/print/Bedingung_nichtFuerFABestimmt.h"
#include "host/api/print/PrintVariablen.h"
#include "tests/support/Drucklauf.h"

namespace tamo::print2 {
namespace {

TEST(Bedingung, AClientsDraftOrSignedFilingIsNotForTheOffice) {
  // In these rows a server run gives false, and so does FZD even for a draft. Otherwise mode 1
  // gives true whatever the signature, while mode 2 needs "ja". An operating mode that is missing
  // or unknown logs an error and is then treated like a client.
  const struct {
    const char* betrieb;
    const char* typ;
    std::optional<int> modus;
    const char* signiert;
    bool gilt;
    std::size_t fehler;
  } faelle[] = {{"server", nullptr, 1, "ja", false, 0},    {"client", "FZD", 1, "ja", false, 0},
                {"client", "KEeU", 1, "nein", true, 0},    {"client", nullptr, 2, "ja", true, 0},
                {"client", nullptr, 2, "nein", false, 0},  {"client", nullptr, 2, nullptr, false, 1},
                {"client", nullptr, {}, "nein", false, 0}, {nullptr, nullptr, 0, "nein", true, 1},
                {"unbekannt", nullptr, 2, "ja", true, 1}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(&fall - faelle);
    test::Drucklauf lauf;
    if (fall.betrieb) lauf.global->setStringVariable("export.tamoprint.betriebsmodus", fall.betrieb);
    if (fall.typ) lauf.global->setStringVariable("export.dokument.typ", fall.typ);
    if (fall.modus) lauf.global->setIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE, *fall.modus);
    if (fall.signiert) lauf.global->setStringVariable("export.steuerfall.istSigniert", fall.signiert);
    EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(&lauf.state, ""), fall.gilt);
    EXPECT_EQ(lauf.protokoll.fehler().size(), fall.fehler);

    // Without the data service the answer is false, even for rows that hold true above.
    FormatState ohneService(lauf.global);
    EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(&ohneService, ""));
  }
}

TEST(Bedingung, AsksAboutAField) {
  test::Drucklauf lauf;
  const BaseIntrusivePtr<DataField> voll = new DataField({.kennzahl = "81", .mzi = 1, .untersachbereich = 2});
  const BaseIntrusivePtr<DataField> zweiteZeile = new DataField({.mzi = 2});
  // The null pointer has to answer false to each question, not crash.
  for (const auto& feld : {voll, zweiteZeile, BaseIntrusivePtr<DataField>()}) {
    EXPECT_EQ(Basic_Bedingung::hatKennzahl(feld), feld == voll);
    EXPECT_EQ(Basic_Bedingung::hatMZI_1(feld), feld == voll);
    EXPECT_EQ(Basic_Bedingung::hatUntersachbereich(feld, &lauf.state), feld == voll);
  }
  // This document type switches sub-areas off, even for a field that has one.
  lauf.global->setStringVariable("export.dokument.typ", "KEeU");
  EXPECT_FALSE(Basic_Bedingung::hatUntersachbereich(voll, &lauf.state));
}

TEST(Bedingung, NoticesAChangeOfSachbereich) {
  test::Drucklauf lauf;
  const auto wechsel = [&](const char* sachbereich) {
    lauf.service->setAktuellesFeld(new DataField({.sachbereich = sachbereich}));
    return Basic_Bedingung::istSachbereichswechsel(&lauf.state);
  };
  EXPECT_FALSE(Basic_Bedingung::istSachbereichswechsel(&lauf.state));
  EXPECT_FALSE(wechsel(""));
  EXPECT_TRUE(wechsel("11"));
  // The last value is recorded by hand: measured against 11, the same value is no change and 12 is
  // one.
  lauf.global->setStringVariable(CONTEXT_KEY_LETZTER_SB, "11");
  EXPECT_FALSE(wechsel("11"));
  EXPECT_TRUE(wechsel("12"));
}

}  // namespace
}  // namespace tamo::print2
