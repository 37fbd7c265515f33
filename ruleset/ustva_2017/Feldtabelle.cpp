#include "ruleset/ustva_2017/Feldtabelle.h"

#include "ruleset/ustva_2017/Formate.h"

namespace tamo_ustva_2017 {
namespace {

using namespace formate;

constexpr Feldzeile mitKennzeichen(const char* kennzeichen, Feldzeile zeile) {
  zeile.eingefuegtKennzeichen = kennzeichen;
  return zeile;
}

/// A field that software fills in and that no paper form shows.
constexpr Feldzeile eingefuegt(const char* element, Format format, Angabe angabe = Freiwillig) {
  return {.element = element, .format = format, .eingefuegtKennzeichen = "E", .angabe = angabe};
}

// The lines that more than one form has, each on a line number of its own.

constexpr Feldzeile kJahrZeile{"Jahr", kJahr, "0", "Jahr"};
constexpr Feldzeile kSteuernummerZeile{"Steuernummer", kSteuernummer, "0", "Steuernummer"};

constexpr Feldzeile berichtigung(const char* zeile) { return {"Kz10", kJa, zeile, "Berichtigte Anmeldung"}; }

constexpr Feldzeile weitereAngaben(const char* zeile) {
  return {"Kz23", kJa, zeile,
          "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
          "berücksichtigen",
          "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
          "berücksichtigen (falls ja, bitte eine \"1\" eintragen)"};
}

constexpr Feldzeile begruendung(const char* zeile) {
  return {"Kz23_Begruendung", kText<180>, zeile, "Ergänzende Angaben zur Steueranmeldung"};
}

constexpr Feldzeile widerruf(const char* zeile) {
  return {
      "Kz26", kJa, zeile,
      "Das SEPA-Lastschriftmandat wird ausnahmsweise (z.B. wegen Verrechnungswünschen) für diese Anmeldung widerrufen",
      "Das SEPA-Lastschriftmandat wird ausnahmsweise (z.B. wegen Verrechnungswünschen) für diese Anmeldung widerrufen "
      "(falls ja, bitte eine \"1\" eintragen)"};
}

constexpr Feldzeile verrechnung(const char* zeile) {
  return {"Kz29", kJa, zeile, "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten",
          "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja, bitte eine \"1\" "
          "eintragen)"};
}

constexpr Feldzeile kWurzel[] = {eingefuegt("Erstellungsdatum", kDatum, Pflicht)};

constexpr Feldzeile kDatenLieferant[] = {
    eingefuegt("Name", kText<45>, Pflicht), eingefuegt("Strasse", kText<30>, Pflicht),
    eingefuegt("PLZ", kText<12>, Pflicht),  eingefuegt("Ort", kText<30>, Pflicht),
    eingefuegt("Telefon", kText<20>),       eingefuegt("Email", kText<70>),
};

constexpr Feldzeile kAnschrift[] = {
    {"Bezeichnung", kText<50>, "0", "Bezeichnung"},
    {"Name", kText<60>, "0", "Name"},
    {"Vorname", kText<30>, "0", "Vorname"},
    {"Namensvorsatz", kText<20>, "0", "Namensvorsatz"},
    {"Namenszusatz", kText<20>, "0", "Namenszusatz"},
    {"Str", kText<33>, "0", "Straße"},
    {"Hausnummer", kHausnummer, "0", "Hausnummer"},
    {"HNrZusatz", kText<15>, "0", "Hausnummernzusatz"},
    {"AnschriftenZusatz", kText<40>, "0", "Anschriftenzusatz"},
    {"Ort", kText<34>, "0", "Ort"},
    {"PLZ", kPostleitzahl, "0", "Postleitzahl"},
    {"AuslandsPLZ", kText<13>, "0", "Postleitzahl (Ausland)"},
    {"Land", kText<20>, "0", "Land"},
    {"PostfachOrt", kText<34>, "0", "Ort (Postfach)"},
    {"Postfach", kText<10>, "0", "Postfach"},
    {"PostfachPLZ", kPostleitzahl, "0", "Postfachpostleitzahl"},
    {"GKPLZ", kPostleitzahl, "0", "Großkundenpostleitzahl"},
    {"Telefon", kText<20>, "0", "Telefon"},
    {"Email", kText<70>, "0", "E-Mail"},
};

constexpr Feldzeile kMandant[] = {
    eingefuegt("Name", kText<60>),
    eingefuegt("Vorname", kText<30>),
    eingefuegt("MandantenNr", kText<60>),
    eingefuegt("Bearbeiterkennzeichen", kText<20>),
};

constexpr Feldzeile kVoranmeldung[] = {
    kJahrZeile,
    {"Zeitraum", kZeitraum, "0", "Zeitraum"},
    kSteuernummerZeile,
    eingefuegt("Kz09", kKz09),
    mitKennzeichen("S", berichtigung("14")),
    {"Kz21", kEuro, "41", "Nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 Nr. 2 UStG"},
    mitKennzeichen("S", {"Kz22", kJa, "15", "Belege"}),
    weitereAngaben("75"),
    begruendung("76"),
    widerruf("74"),
    verrechnung("72"),
    {"Kz35", kEuro, "28", "zu anderen Steuersätzen (Bemessungsgrundlage)"},
    {"Kz36", kEuroCent, "28", "zu anderen Steuersätzen (Steuer)"},
    {"Kz39", kEuroCentNieNegativ, "67", "Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung"},
    {"Kz41", kEuro, "20", "Innergemeinschaftliche Lieferungen (§ 4 Nr. 1 Buchst. b UStG) an Abnehmer mit USt-IdNr."},
    {"Kz42", kEuro, "38",
     "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b Abs. 2 UStG)"},
    {"Kz43", kEuro, "23",
     "Weitere steuerfreie Umsätze mit Vorsteuerabzug (z.B. Ausfuhrlieferungen, Umsätze nach § 4 Nr. 2 bis 7 UStG)"},
    {"Kz44", kEuro, "21", "Innergemeinschaftliche Lieferungen neuer Fahrzeuge an Abnehmer ohne USt-IdNr."},
    {"Kz45", kEuro, "42", "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)"},
    {"Kz46", kEuro, "48",
     "Steuerpflichtige sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Abs. 1 "
     "UStG) (Bemessungsgrundlage)"},
    {"Kz47", kEuroCent, "48",
     "Steuerpflichtige sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Abs. 1 "
     "UStG) (Steuer)"},
    {"Kz48", kEuro, "24", "Steuerfreie Umsätze ohne Vorsteuerabzug: Umsätze nach § 4 Nr. 8 bis 28 UStG"},
    {"Kz49", kEuro, "22",
     "Innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG)"},
    {"Kz52", kEuro, "49",
     "Andere Leistungen eines im Ausland ansässigen Unternehmers (§ 13b Abs. 2 Nr. 1 und 5 Buchst. a UStG) "
     "(Bemessungsgrundlage)"},
    {"Kz53", kEuroCent, "49",
     "Andere Leistungen eines im Ausland ansässigen Unternehmers (§ 13b Abs. 2 Nr. 1 und 5 Buchst. a UStG) (Steuer)"},
    {"Kz59", kEuroCent, "62",
     "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) "
     "sowie von Kleinunternehmern im Sinne des § 19 Abs. 1 UStG (§ 15 Abs. 4a UStG)"},
    {"Kz60", kEuro, "40",
     "Übrige steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer nach § 13b Abs. 5 UStG schuldet"},
    {"Kz61", kEuroCent, "57",
     "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Abs. 1 Satz 1 Nr. 3 UStG)"},
    {"Kz62", kEuroCent, "58", "Entstandene Einfuhrumsatzsteuer (§ 15 Abs. 1 Satz 1 Nr. 2 UStG)"},
    {"Kz63", kEuroCent, "60",
     "Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§§ 23 und 23a UStG)"},
    {"Kz64", kEuroCent, "61", "Berichtigung des Vorsteuerabzugs (§ 15a UStG)"},
    {"Kz65", kEuroCent, "53",
     "Steuer infolge Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen u. ä. wegen "
     "Steuersatzänderung"},
    {"Kz66", kEuroCent, "56",
     "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern (§ 15 Abs. 1 Satz 1 Nr. 1 UStG), aus Leistungen im "
     "Sinne des § 13a Abs. 1 Nr. 6 UStG (§ 15 Abs. 1 Satz 1 Nr. 5 UStG) und aus innergemeinschaftlichen "
     "Dreiecksgeschäften (§ 25b Abs. 5 UStG)"},
    {"Kz67", kEuroCent, "59",
     "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Abs. 1 Satz 1 Nr. 4 UStG)"},
    {"Kz68", kEuro, "39",
     "Steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer nach § 13b Abs. 5 Satz 1 i.V.m. Abs. 2 Nr. "
     "10 UStG schuldet"},
    {"Kz69", kEuroCent, "65",
     "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die nach "
     "§ 6a Abs. 4 Satz 2, § 17 Abs. 1 Satz 6, § 25b Abs. 2 UStG oder von einem Auslagerer oder Lagerhalter nach § 13a "
     "Abs. 1 Nr. 6 UStG geschuldet werden"},
    {"Kz73", kEuro, "50",
     "Lieferungen sicherungsübereigneter Gegenstände und Umsätze, die unter das GrEStG fallen (§ 13b Abs. 2 Nr. 2 und "
     "3 UStG) (Bemessungsgrundlage)"},
    {"Kz74", kEuroCent, "50",
     "Lieferungen sicherungsübereigneter Gegenstände und Umsätze, die unter das GrEStG fallen (§ 13b Abs. 2 Nr. 2 und "
     "3 UStG) (Steuer)"},
    {"Kz76", kEuro, "30", "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Bemessungsgrundlage)"},
    {"Kz77", kEuro, "29",
     "Lieferungen land- und forstwirtschaftlicher Betriebe nach § 24 UStG an Abnehmer mit USt-IdNr."},
    {"Kz78", kEuro, "51",
     "Lieferungen von Mobilfunkgeräten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (§ 13b Abs. 2 "
     "Nr. 10 UStG) (Bemessungsgrundlage)"},
    {"Kz79", kEuroCent, "51",
     "Lieferungen von Mobilfunkgeräten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (§ 13b Abs. 2 "
     "Nr. 10 UStG) (Steuer)"},
    {"Kz80", kEuroCent, "30", "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Steuer)"},
    {"Kz81", kEuro, "26", "zum Steuersatz von 19 Prozent"},
    {"Kz83", kEuroCent, "68", "Verbleibende Umsatzsteuer-Vorauszahlung / verbleibender Überschuss"},
    {"Kz84", kEuro, "52",
     "Andere Leistungen (§ 13b Abs. 2 Nr. 4, 5 Buchst. b, Nr. 6 bis 9 und 11 UStG) (Bemessungsgrundlage)"},
    {"Kz85", kEuroCent, "52", "Andere Leistungen (§ 13b Abs. 2 Nr. 4, 5 Buchst. b, Nr. 6 bis 9 und 11 UStG) (Steuer)"},
    {"Kz86", kEuro, "27", "zum Steuersatz von 7 Prozent"},
    {"Kz89", kEuro, "33", "Steuerpflichtige innergemeinschaftliche Erwerbe zum Steuersatz von 19 Prozent"},
    {"Kz91", kEuro, "32", "Steuerfreie innergemeinschaftliche Erwerbe nach §§ 4b und 25c UStG"},
    {"Kz93", kEuro, "34", "Steuerpflichtige innergemeinschaftliche Erwerbe zum Steuersatz von 7 Prozent"},
    {"Kz94", kEuro, "36",
     "Innergemeinschaftliche Erwerbe neuer Fahrzeuge von Lieferern ohne USt-IdNr. zum allgemeinen Steuersatz "
     "(Bemessungsgrundlage)"},
    {"Kz95", kEuro, "35",
     "Steuerpflichtige innergemeinschaftliche Erwerbe zu anderen Steuersätzen (Bemessungsgrundlage)"},
    {"Kz96", kEuroCent, "36",
     "Innergemeinschaftliche Erwerbe neuer Fahrzeuge von Lieferern ohne USt-IdNr. zum allgemeinen Steuersatz (Steuer)"},
    {"Kz98", kEuroCent, "35", "Steuerpflichtige innergemeinschaftliche Erwerbe zu anderen Steuersätzen (Steuer)"},
};

constexpr Feldzeile kDauerfristverlaengerung[] = {
    kJahrZeile, kSteuernummerZeile, {"Kz09", kKz09, "5"}, weitereAngaben("31"), begruendung("32"),
};

constexpr Feldzeile kSondervorauszahlung[] = {
    kJahrZeile,
    kSteuernummerZeile,
    {"Kz09", kKz09, "5"},
    berichtigung("22"),
    weitereAngaben("31"),
    begruendung("32"),
    widerruf("29"),
    verrechnung("27"),
    {"Kz38", kEuroNieNegativ, "25", "Davon 1/11 = Sondervorauszahlung 2017",
     "Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuzüglich der zu berücksichtigenden Sondervorauszahlung für "
     "das Kalenderjahr 2016; davon 1/11 = Sondervorauszahlung 2017"},
};

constexpr Abschnitt kAbschnitte[] = {
    {Container::Anmeldungssteuern, "/Anmeldungssteuern", kWurzel},
    {Container::DatenLieferant, "/Anmeldungssteuern/DatenLieferant", kDatenLieferant},
    {Container::Steuerfall, "/Anmeldungssteuern/Steuerfall", {}},
    {Container::Berater, "/Anmeldungssteuern/Steuerfall/Berater", kAnschrift},
    {Container::Mandant, "/Anmeldungssteuern/Steuerfall/Mandant", kMandant},
    {Container::Unternehmer, "/Anmeldungssteuern/Steuerfall/Unternehmer", kAnschrift},
    {Container::Voranmeldung, "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung", kVoranmeldung},
    {Container::Dauerfristverlaengerung, "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung",
     kDauerfristverlaengerung},
    {Container::Sondervorauszahlung, "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung",
     kSondervorauszahlung},
};

}  // namespace

std::span<const Abschnitt> feldtabelle() { return kAbschnitte; }

}  // namespace tamo_ustva_2017
