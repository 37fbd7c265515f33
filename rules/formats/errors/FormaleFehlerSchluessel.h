#pragma once

#include <string_view>

// The keys that formal findings carry as their id.
namespace queltorules_30_0::FormaleFehlerSchluessel {

// A fixed value of one character, not a key of any finding.
inline constexpr std::string_view kX = "X";

// Rule names.
inline constexpr std::string_view kFormalePruefung = "formalePruefung";
inline constexpr std::string_view kPflichtFeldPruefung = "pflichtFeldPruefung";

// A value as such, and its position in the filing.
inline constexpr std::string_view kPflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
inline constexpr std::string_view kZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
inline constexpr std::string_view kWertNurLeerzeichen = "wertNurLeerzeichen";
inline constexpr std::string_view kFalscheAnzahlIndices = "falscheAnzahlIndices";
inline constexpr std::string_view kFeldUnbekannt = "feldUnbekannt";
inline constexpr std::string_view kFeldLeer = "feldLeer";
inline constexpr std::string_view kWertZuLang = "wertZuLang";
inline constexpr std::string_view kFuehrendesBlank = "fuehrendesBlank";
inline constexpr std::string_view kNachfolgendesBlank = "nachfolgendesBlank";
inline constexpr std::string_view kZuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr std::string_view kZuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr std::string_view kZuGrosseZeile = "zuGrosseZeile";
inline constexpr std::string_view kZuKleineZeile = "zuKleineZeile";
inline constexpr std::string_view kZuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr std::string_view kZuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr std::string_view kZuGrosserUsb = "zuGrosserUsb";
inline constexpr std::string_view kZuKleinerUsb = "zuKleinerUsb";
inline constexpr std::string_view kKeinUsbAngegeben = "keinUsbAngegeben";
inline constexpr std::string_view kUsbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";

// Numbers.
inline constexpr std::string_view kZahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
inline constexpr std::string_view kZahlZuLang = "zahlZuLang";
inline constexpr std::string_view kZahlZuKurz = "zahlZuKurz";
inline constexpr std::string_view kStelligkeitZuLang = "stelligkeitZuLang";
inline constexpr std::string_view kZahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr std::string_view kZahlMitPlus = "zahlMitPlus";
inline constexpr std::string_view kZahlIstNull = "zahlIstNull";
inline constexpr std::string_view kZahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view kZahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr std::string_view kZahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr std::string_view kZahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr std::string_view kZahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
inline constexpr std::string_view kZahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
inline constexpr std::string_view kZahlZuKlein = "zahlZuKlein";
inline constexpr std::string_view kZahlZuGross = "zahlZuGross";

// Texts.
inline constexpr std::string_view kStringFalschesMuster = "stringFalschesMuster";
inline constexpr std::string_view kStringZuLang = "stringZuLang";
inline constexpr std::string_view kStringZuKurz = "stringZuKurz";
inline constexpr std::string_view kStringMitNewline = "stringMitNewline";

// Yes and no.
inline constexpr std::string_view kFeldJaNeinFalsch = "feldJaNeinFalsch";
inline constexpr std::string_view kFeldJaFalsch = "feldJaFalsch";

// Dates.
inline constexpr std::string_view kDatumFormatFalsch = "datumFormatFalsch";
inline constexpr std::string_view kDatumFalsch = "datumFalsch";
inline constexpr std::string_view kDatumBereichTrennerFehlt = "datumBereichTrennerFehlt";
inline constexpr std::string_view kDatumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr std::string_view kDatumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr std::string_view kDatumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
inline constexpr std::string_view kDatumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
inline constexpr std::string_view kDatumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr std::string_view kDatumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
inline constexpr std::string_view kDatumBereichDatumFalsch = "datumBereichDatumFalsch";

// Predefined field types.
inline constexpr std::string_view kUngueltigeEmail = "ungueltigeEmail";
inline constexpr std::string_view kUngueltigeIDNummer = "ungueltigeIDNummer";
inline constexpr std::string_view kTestIDNummer = "testIDNummer";
inline constexpr std::string_view kUngueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view kUngueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view kUngueltigesLaenderkuerzel = "ungueltigesLänderkürzel";
inline constexpr std::string_view kUngueltigeUStIDNr = "ungueltigeUStIDNr";
inline constexpr std::string_view kUngueltigeIBAN = "ungueltigeIBAN";
inline constexpr std::string_view kUngueltigeBIC = "ungueltigeBIC";
inline constexpr std::string_view kUngueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view kUngueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view kUngueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view kUngueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view kUngueltigeVerfahrenskennung = "ungueltigeVerfahrenskennung";
inline constexpr std::string_view kUngueltigeRegistrierungsnummer = "ungueltigeRegistrierungsnummer";

// Reserved: no check reports these.
inline constexpr std::string_view kMandatoryField = "mandatoryField";
inline constexpr std::string_view kUniqueIndex = "uniqueIndex";

}  // namespace queltorules_30_0::FormaleFehlerSchluessel
