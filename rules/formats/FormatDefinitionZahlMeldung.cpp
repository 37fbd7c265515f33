/*
 * Turns the fault found in a number into one reported message. The fault selects a table row with
 * an error key and three text ids: for a plain number, for an amount with exactly two decimals and
 * for any other amount. The format's settings decide which id applies. The values for the
 * placeholders are passed along whatever the fault is.
 */
#include <algorithm>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/formats/errors/IFormaleFehlerConstants.h"

// Which key and which text a number's fault is reported with.
namespace queltorules_30_0 {

using namespace FormaleFehlerSchluessel;
using enum IFormaleFehlerConstants::FormalFehlerId;

// Two decimals with no maximum fill nullen_ and lead to the wording for fixed decimals, 0 to 2
// decimals lead to the one for a range, and a format with neither number set ends at
// ZahlKeineZahl. Whole numbers must be tested first, because their nullen_ is empty too.
int FormatDefinitionZahl::getFormatFehlerId() const {
  if (istGanzzahlig()) return ZahlNichtGanz;
  if (!nullen_.empty()) return vorzeichen_ ? ZahlFesteStellenNegativ : ZahlFesteStellen;
  return maxNachkommastellen_ > 0 ? ZahlStellenBereich : ZahlKeineZahl;
}

int FormatDefinitionZahl::melde(Fehler fehler, const FormatPruefKontext& kontext) const {
  // The wording for a field that allows a minus sign follows the one for a field that does not.
  const int negativ = vorzeichen_ ? 1 : 0;
  const int zahlFormat = getFormatFehlerId();
  const int zahlStellen = istGanzzahlig() ? ZahlStellen : ZahlVorkommastellen;

  // Built on each call, since many ids depend on this format's settings. Every Fehler needs a row
  // here, because the search below uses its result without testing for a miss. MitTrenner arises
  // only with 0 decimals, so the CentFormat in its row is never picked.
  const struct Zeile {
    Fehler fehler;
    std::string_view errorKey;
    int zahl;
    int mitCent;
    int ohneCent;
  } tabelle[] = {
      {Fehler::MitPlus, kZahlMitPlus, ZahlVorzeichen + negativ, CentVorzeichen + negativ, BetragVorzeichen + negativ},
      {Fehler::UngueltigeZeichen, kZahlHatUngueltigeZeichen, zahlFormat, CentFormat + negativ, BetragFormat + negativ},
      {Fehler::Stelligkeit, kStelligkeitZuLang, ZahlStelligkeit, ZahlStelligkeit, ZahlStelligkeit},
      {Fehler::MinusNull, kZahlNullEnthaeltVorzeichen, ZahlMinusNull, CentMinusNull, BetragMinusNull},
      {Fehler::MitVorzeichen, kZahlMitVorzeichen, ZahlVorzeichen, CentVorzeichen, BetragVorzeichen},
      {Fehler::MitTrenner, kZahlHatDezimalTrenner, ZahlMitTrenner, CentFormat, BetragFormat + negativ},
      {Fehler::OhneTrenner, kZahlOhneDezimalTrenner, zahlFormat, CentFormat + negativ, BetragFormat + negativ},
      {Fehler::Nachkommastellen, kZahlFalscheAnzahlNachkommastellen, zahlFormat, CentFormat + negativ,
       BetragFormat + negativ},
      {Fehler::Vorkommastellen, kZahlZuvieleVorkommastellen, zahlStellen + negativ, CentVorkommastellen + negativ,
       BetragStellen + negativ},
      {Fehler::IstNull, kZahlIstNull, ZahlNull + negativ, ZahlNull + negativ, ZahlNull + negativ},
      {Fehler::FuehrendeNullen, kZahlHatFuehrendeNullen, ZahlFuehrendeNullen, CentFuehrendeNullen,
       BetragFuehrendeNullen},
      {Fehler::ZuKurz, kZahlZuKurz, ZahlZuKurz, CentZuKurz, BetragZuKurz},
      {Fehler::ZuLang, kZahlZuLang, ZahlZuLang, CentZuLang, BetragZuLang},
      {Fehler::ZuKlein, kZahlZuKlein, ZahlZuKlein, CentZuKlein, BetragZuKlein},
      {Fehler::ZuGross, kZahlZuGross, ZahlZuGross, CentZuGross, BetragZuGross},
  };
  const Zeile& zeile = *std::ranges::find(tabelle, fehler, &Zeile::fehler);
  const int betragId = nachkommastellen_ == 2 ? zeile.mitCent : zeile.ohneCent;

  const char trenner = kontext.getDarstellungsFormat()->getDezimalTrenner();
  // For Stelligkeit the maximum length passed on is the digit limit of 15, not the field's own
  // maxLaenge_. The invalid separator is the opposite of the one in use: with ',' the message is
  // given "Punkte".
  return meldeFormalenFehler(zeile.errorKey, geldBetrag_ ? betragId : zeile.zahl, kontext,
                             {{"<decimalSeparator>", std::string(1, trenner)},
                              {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
                              {"<zeros>", nullen_},
                              {"<numberOfDecimalPlaces>", std::to_string(nachkommastellen_)},
                              {"<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_)},
                              {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_)},
                              {"<minLength>", std::to_string(minLaenge_)},
                              {"<maxLength>", std::to_string(fehler == Fehler::Stelligkeit ? kMaxZiffern : maxLaenge_)},
                              {"<minValue>", minimalwertText_},
                              {"<maxValue>", maximalwertText_}});
}

}  // namespace queltorules_30_0
