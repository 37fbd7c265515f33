#pragma once

#include <memory>

#include "rules/meta/MetaDatenartVZApp.h"

// An invented data kind, "Lagerbericht" of 2016 for the application "probe", that uses what UStVA does not. Link
// tamo_test_datenart. The decimal separator is the comma; a field's unique name is its element name.
//
//   /Bericht                       1 instance
//      0 Name       text of up to 10 characters; mandatory in every instance
//      1 Notiz      text of up to 40 characters with line breaks; 3 lines
//      2 Summe      money with cents and sign, 6 digits before the comma
//      3 Anzahl     whole number of up to 4 digits without sign
//      4 Quote      signed number with 0 to 2 decimals
//      5 Stichtag   date dd.MM.yyyy
//      6 Erstellt   date yyyyMMdd
//      7 Zeitraum   date range dd.MM.yyyy-dd.MM.yyyy
//      8 Berichtigt yes box "X"
//      9 Geprueft   "ja" or "nein"
//     10 Farbe      "r", "g" or "bl", shown as Rot, Grün, Blau; category "Ton" is warm, kalt, kalt
//     11 Ort        open list of up to 12 characters
//     12 Konto      IBAN
//     13 Steuernummer
//     14 Roh        text that is not validated
//     /Posten                      5 instances, index field Kennung; sorted by Betrag descending, then Kennung
//        15 Kennung text
//        16 Betrag  money like Summe
//        17 Faellig date dd.MM.yyyy
//        /Teil                     3 instances
//           18 Menge  number like Anzahl
//   /Anlage                        3 instances, sub-areas 1 to 4, numbered by the field Nummer
//     19 Nummer     number like Anzahl
//     20 Titel      text; mandatory on the form in instance 2
//     /Zeile                       200 instances
//        21 Wert    money like Summe
//
// Rule rows: "SummeStimmt" (/Bericht) refers to Summe and to Betrag of the current Posten; "Schluessel" (/Bericht) to
// Betrag of the Posten with the key "A" and of the one whose key is the value of Name; "WertBelegt" (/Anlage/Zeile) to
// Wert and Titel of the current combination.
namespace queltorules_30_0::testdatenart {

/// The tables, for tests that build a variant.
extern const MetaDatenartDef kDatenart;
extern const MetaFeldDef* const kFelder[];
extern const MetaRegelDef* const kRegeln[];
extern const MetaContainerDef kContainer[];

/// A new model. Its character set is line feed, carriage return, 0x20 to 0x7E and 0xA1 to 0xFF.
std::unique_ptr<MetaDatenartVZApp> erzeuge(const MetaDatenartDef& datenart = kDatenart);

}  // namespace queltorules_30_0::testdatenart
