#include "rules/meta/MetaSchluessel.h"

namespace queltorules_30_0 {

// clang-format off
const MetaSchluesselMenge& datenartSchluessel() {
  static const MetaSchluesselMenge kMenge = {
      "AdditivPflichtfeld", "AdditivPflichtmenge", "Anwendung", "AppVersion", "ApplikationsBedingungen",
      "BranchUrsprung", "ContainerListe", "Datenart", "DatenuebernahmeInnerhalbVonVZ", "Dezimaltrenner",
      "EinfuelldatenAusVorjahr", "FeldMap", "Felder", "Feldnamen_Eindeutig", "IndexFields", "Jahressteuer",
      "LangName", "MaxAnzahlUSB", "MetaContainer", "MetaFeld", "MetaRegel", "MitOberflaeche", "PflichtFelder",
      "Pflichtfeld", "Pflichtmenge", "PflichtmengenPruefung", "QRHostname", "QRServletname", "QRVersion",
      "QuellDatenarten", "SortInfo", "SortedData", "Teilgenerierung", "UsbIndexFelderNamen", "UseUsbIndexFelder",
      "VZ", "VZFuerDatumsErgaenzung", "VZbasiert", "Version", "VordruckPflichtfeld", "VordruckPflichtmenge",
      "XMLReader", "XMLWriter", "ZielDatenart", "ZuordnungBenoetigteZielFelder", "ZuordnungEinfuelldaten",
      "ZuordnungReferenzierteQuellfelder"};
  return kMenge;
}

const MetaSchluesselMenge& containerSchluessel() {
  static const MetaSchluesselMenge kMenge = {
      "ContainerListe", "FelderListe", "IndexFields", "MaxIndex", "MaxUSB", "Name", "PfadName", "RegelListe",
      "USBIndexFeld"};
  return kMenge;
}

const MetaSchluesselMenge& feldSchluessel() {
  static const MetaSchluesselMenge kMenge = {
      "DezimalTrenner", "DruckText", "EingefuegtKennzeichen", "EnumerationCategoryValues",
      "EnumerationFreitextBezeichnung", "EnumerationOberflaechenwerte", "EnumerationWerte", "ErsteSeiteFeld",
      "Fehlertext", "Feldtyp", "Format", "FormatKennzeichen", "FuehrendeNullen", "GlobalesFeld", "InterneNr", "KZ",
      "MaxIndices", "MaxLaenge", "MaxNachkommastellen", "MaxZeile", "MinLaenge", "Muster", "Nachkommastellen", "Name",
      "NoValueValidation", "NullErlaubt", "NutzdatenFeld", "OberflaechenText", "PfadName", "Pflichtfeld", "SB",
      "Sonderdruck", "TeilBekanntArt", "UniqueName", "Validierung", "VordruckPflichtfeld", "VordruckZeilennummer",
      "Vorkommastellen", "Vorzeichen", "WertFalsch", "WertWahr", "WertZuordnung", "Zeilenumbruch"};
  return kMenge;
}

const MetaSchluesselMenge& regelSchluessel() {
  static const MetaSchluesselMenge kMenge = {
      "Container", "Fehlercode", "Fehlerfeld", "Fehlertext", "Name", "PfadName", "RefFelder", "RefIdentifier",
      "RefVordrucke", "ReferenzierteFeldIdentifierIntern", "Regelart"};
  return kMenge;
}

const MetaSchluesselMenge& zuordnungSchluessel() {
  static const MetaSchluesselMenge kMenge = {
      "BenutzerEntscheidet", "GruppenIDFuerNaechsteFreie", "Quelleinheit", "Zieleinheit"};
  return kMenge;
}
// clang-format on

}  // namespace queltorules_30_0
