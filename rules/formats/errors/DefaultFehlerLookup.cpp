/*
 * Maps the id of a formal error to a German message template. A single switch does the work: ids
 * with the same wording share a branch, KeinFehler gives an empty text, and an id without a branch
 * ends in an exception. The tokens in angle brackets, such as fieldName or maxLength, are returned
 * unfilled, so the caller receives a template and not a finished message. Nothing is stored, so
 * calls need no order. A new id needs its own case here before its text can be asked for.
 */
#include "rules/formats/errors/DefaultFehlerLookup.h"

#include <stdexcept>

namespace queltorules_30_0 {

// The result depends on the id alone. Token names are part of what is returned, so renaming one
// affects whoever fills it in.
std::string DefaultFehlerLookup::getFormalFehlertext(int fehlerId) const {
  switch (fehlerId) {
    // No error is an accepted input, unlike an unknown id.
    case KeinFehler:
      return {};
    // Two ids share this text, so the text alone does not tell which of them was raised.
    case ZahlNichtGanz:
    case ZahlMitTrenner:
      return "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.";
    // With a comma as decimalSeparator, 00 as zeros and 2 as numberOfDecimalPlaces, the pattern
    // reads 0,00 with exactly 2 places. The values for zeros and for the count therefore have to
    // agree.
    case ZahlFesteStellen:
      return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> "
             "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case ZahlFesteStellenNegativ:
      return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' "
             "mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind "
             "nicht zulässig.";
    // Here numberOfDecimalPlaces is the lower limit, while in the two branches above it is the
    // exact count.
    case ZahlStellenBereich:
      return "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> "
             "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case ZahlKeineZahl:
      return "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht "
             "zulässig.";
    // The token maxLength counts digits here but characters in ZahlZuLang, so one name serves two
    // kinds of limit.
    case ZahlStelligkeit:
      return "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.";
    case ZahlVorzeichen:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
    // Negative values may carry their sign here. Zero is named as one that may not, which lets the
    // same text serve for a minus before 0.
    case ZahlVorzeichenNegativ:
    case ZahlMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
             "eingetragen werden.";
    // Numbers and cent amounts can share this text because it speaks only of the digits before the
    // decimal point.
    case ZahlVorkommastellen:
    case CentVorkommastellen:
      return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.";
    case ZahlVorkommastellenNegativ:
    case CentVorkommastellenNegativ:
      return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein "
             "negatives Vorzeichen enthalten.";
    case ZahlStellen:
    case BetragStellen:
      return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.";
    case ZahlStellenNegativ:
    case BetragStellenNegativ:
      return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives "
             "Vorzeichen enthalten.";
    case ZahlNull:
      return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.";
    // Where negative values are allowed, being greater than 0 would ask too much, so only 0 itself
    // is excluded.
    case ZahlNullNegativ:
      return "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.";
    case ZahlFuehrendeNullen:
    case BetragFuehrendeNullen:
    case CentFuehrendeNullen:
      return "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.";
    // The limit counts characters, which is why text fields can share the branch with numbers and
    // amounts.
    case ZahlZuKurz:
    case BetragZuKurz:
    case CentZuKurz:
    case TextZuKurz:
      return "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.";
    case ZahlZuLang:
    case BetragZuLang:
    case CentZuLang:
    case TextZuLang:
      return "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.";
    // The limits are inclusive here and in the next branch: with minValue 1 and maxValue 10, both
    // 1 and 10 are still allowed.
    case ZahlZuKlein:
    case BetragZuKlein:
    case CentZuKlein:
      return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.";
    case ZahlZuGross:
    case BetragZuGross:
    case CentZuGross:
      return "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.";
    // Rules out negative amounts altogether; the next branch is for fields that take them and
    // explains the sign instead.
    case BetragFormat:
      return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
             "eingetragen werden. Negative Geldbeträge sind nicht zulässig.";
    case BetragFormatNegativ:
      return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
             "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.";
    case BetragVorzeichen:
    case CentVorzeichen:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
    case BetragVorzeichenNegativ:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
             "Vorzeichen eingetragen werden.";
    // Differs from the branch above only in its verb, eingegeben instead of eingetragen, so
    // merging the two would change a message.
    case BetragMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
             "Vorzeichen eingegeben werden.";
    // The number of decimal places is no token here. It is written out twice, as 00 and as 2, and
    // both must change together.
    case CentFormat:
      return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen "
             "sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case CentFormatNegativ:
      return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder "
             "'-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> "
             "sind nicht zulässig.";
    // Zero is shown with its two decimal places, so with a comma as separator it reads 0,00.
    case CentVorzeichenNegativ:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge "
             "müssen ohne Vorzeichen eingetragen werden.";
    case CentMinusNull:
      return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge "
             "müssen ohne Vorzeichen eingegeben werden.";
    case TextMitZeilenumbruch:
      return "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.";
    case WederJaNochNein:
      return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) "
             "eingetragen werden.";
    // Only trueValue is offered, since such a field has no permitted entry for no.
    case NichtJa:
      return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.";
    case DatumFormat:
      return "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).";
    // The year is part of the wording, here and in BereichVor1900, so another limit means editing
    // both texts.
    case DatumVor1900:
      return "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
             "<dateFormat>).";
    // The ids from here to Monat0Statt00 bear the names that getTeilbekanntFehlerId returns. Each
    // text quotes the zeros as they were entered, as 0, 00 or 0000.
    case Monat00StattAngabe:
      return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    case Monat0StattAngabe:
      return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    case Jahr0000StattAngabe:
      return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
    case TagOhneMonat:
      return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert "
             "werden.";
    case Monat0Unzulaessig:
      return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.";
    // Applies to a date such as 00.05.0000, where the month is given although the year is unknown.
    case TagOderMonatOhneJahr:
      return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den "
             "Monat spezifiziert werden.";
    case Monat0StattAngabeOder00:
      return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die "
             "Angabe '00' erfolgen muss.";
    case Tag0StattAngabeOder00:
      return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe "
             "'00' erfolgen muss.";
    // Offers only 00, in contrast to the branch above, which also lets the user enter an actual
    // day.
    case Tag0Statt00:
      return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case Monat0Statt00:
      return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case BereichFormat:
      return "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
             "<timeIntervalFormat>).";
    // Names the order of the two ends as the cause, so that a range with readable dates is not
    // reported as a mere format error.
    case BereichEndeVorAnfang:
      return "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
             "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).";
    case BereichVor1900:
      return "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches "
             "Format: <timeIntervalFormat>).";
    case FeldFehlt:
      return "'$<fieldName>$': Das Feld muss angegeben werden.";
    case WerteNichtEindeutig:
      return "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.";
    // Returning an empty text here would make an unknown id look like KeinFehler.
    default:
      throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
  }
}

}  // namespace queltorules_30_0
