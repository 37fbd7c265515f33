#pragma once

namespace queltorules_30_0 {

/// The ids of the formal message texts. A name that ends in Negativ is the wording for fields that allow a minus sign.
class IFormaleFehlerConstants {
 public:
  enum FormalFehlerId : int {
    KeinFehler = 0,

    // Plain numbers.
    ZahlNichtGanz = 1,
    ZahlFesteStellen = 2,
    ZahlFesteStellenNegativ = 3,
    ZahlStellenBereich = 4,
    ZahlKeineZahl = 5,
    ZahlStelligkeit = 6,
    ZahlVorzeichen = 7,
    ZahlVorzeichenNegativ = 8,
    ZahlMitTrenner = 9,
    ZahlMinusNull = 10,
    ZahlVorkommastellen = 11,
    ZahlVorkommastellenNegativ = 12,
    ZahlStellen = 13,
    ZahlStellenNegativ = 14,
    ZahlNull = 15,
    ZahlNullNegativ = 16,
    ZahlFuehrendeNullen = 17,
    ZahlZuKurz = 18,
    ZahlZuLang = 19,
    ZahlZuKlein = 20,
    ZahlZuGross = 21,

    // Amounts without cents.
    BetragFormat = 22,
    BetragFormatNegativ = 23,
    BetragVorzeichen = 24,
    BetragVorzeichenNegativ = 25,
    BetragMinusNull = 26,
    BetragStellen = 27,
    BetragStellenNegativ = 28,
    BetragFuehrendeNullen = 29,
    BetragZuKurz = 30,
    BetragZuLang = 31,
    BetragZuKlein = 32,
    BetragZuGross = 33,

    // Amounts with cents.
    CentFormat = 34,
    CentFormatNegativ = 35,
    CentVorzeichen = 36,
    CentVorzeichenNegativ = 37,
    CentMinusNull = 38,
    CentVorkommastellen = 39,
    CentVorkommastellenNegativ = 40,
    CentFuehrendeNullen = 41,
    CentZuKurz = 42,
    CentZuLang = 43,
    CentZuKlein = 44,
    CentZuGross = 45,

    TextZuKurz = 46,
    TextZuLang = 47,
    TextMitZeilenumbruch = 48,

    WederJaNochNein = 49,
    NichtJa = 50,

    DatumFormat = 51,
    DatumVor1900 = 52,

    // Partly known dates.
    Monat00StattAngabe = 53,
    Monat0StattAngabe = 54,
    Jahr0000StattAngabe = 55,
    TagOhneMonat = 56,
    Monat0Unzulaessig = 57,
    TagOderMonatOhneJahr = 58,
    Monat0StattAngabeOder00 = 59,
    Tag0StattAngabeOder00 = 60,
    Tag0Statt00 = 61,
    Monat0Statt00 = 62,

    BereichFormat = 63,
    BereichEndeVorAnfang = 64,
    BereichVor1900 = 65,

    FeldFehlt = 66,
    WerteNichtEindeutig = 67,
  };

  virtual ~IFormaleFehlerConstants() = default;
};

}  // namespace queltorules_30_0
