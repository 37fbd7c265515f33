#pragma once

#include "rules/meta/IMetaEntity.h"

namespace queltorules_30_0 {

/// The root of the meta model: one data kind for one assessment period and one application.
class IMetaDatenartVZApp : public IMetaEntity {
 public:
  // std::string; VZ and AppVersion may be empty values
  static constexpr const char* KEY_Datenart = "Datenart";
  static constexpr const char* KEY_LangName = "LangName";
  static constexpr const char* KEY_VZ = "VZ";
  static constexpr const char* KEY_AppVersion = "AppVersion";
  static constexpr const char* KEY_Anwendung = "Anwendung";
  static constexpr const char* KEY_Version = "Version";
  static constexpr const char* KEY_BranchUrsprung = "BranchUrsprung";
  static constexpr const char* KEY_QRVersion = "QRVersion";
  static constexpr const char* KEY_QRServletname = "QRServletname";
  static constexpr const char* KEY_QRHostname = "QRHostname";
  // bool
  static constexpr const char* KEY_VZbasiert = "VZbasiert";
  static constexpr const char* KEY_IndexFields = "IndexFields";
  static constexpr const char* KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
  static constexpr const char* KEY_MitOberflaeche = "MitOberflaeche";
  static constexpr const char* KEY_Teilgenerierung = "Teilgenerierung";
  static constexpr const char* KEY_Jahressteuer = "Jahressteuer";
  // boost::gregorian::date, char, and long or empty
  static constexpr const char* KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
  static constexpr const char* KEY_Dezimaltrenner = "Dezimaltrenner";
  static constexpr const char* KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
  // std::map<std::string, const IMetaFeld*> by unique name; with such a name as parameter, that field or null
  static constexpr const char* KEY_Felder = "Felder";
  // std::vector<const IMetaContainer*>: the top level
  static constexpr const char* KEY_ContainerListe = "ContainerListe";
  // std::set<std::string>, std::vector<std::string> and SortInfo
  static constexpr const char* KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
  static constexpr const char* KEY_UsbIndexFelderNamen = "UsbIndexFelderNamen";
  static constexpr const char* KEY_SortInfo = "SortInfo";
  // const IXMLReader* and const IXMLWriter*, which may be null
  static constexpr const char* KEY_XMLReader = "XMLReader";
  static constexpr const char* KEY_XMLWriter = "XMLWriter";
  // std::vector<MetaLokalePflichtInfo>
  static constexpr const char* KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
  static constexpr const char* KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
  static constexpr const char* KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
  static constexpr const char* KEY_VordruckPflichtmenge = "VordruckPflichtmenge";

  // Look-ups with one text parameter. They give a const IMetaContainer*, const IMetaRegel* or const IMetaFeld*, which
  // is null for an unknown name.
  static constexpr const char* KEY_MetaContainer = "MetaContainer";
  static constexpr const char* KEY_MetaRegel = "MetaRegel";
  static constexpr const char* KEY_MetaFeld = "MetaFeld";
  static constexpr const char* KEY_MetaFeldUnique = "MetaFeldEindeutig";

  // Operations on the data that are handed in as parameters. What they take and who owns the answer is told in
  // MetaDatenartVZApp.h, daten/StandardSorter.h and daten/Datenuebernahme.h.
  static constexpr const char* KEY_PflichtFelder = "PflichtFelder";
  static constexpr const char* KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
  static constexpr const char* KEY_SortedData = "SortedData";
  static constexpr const char* KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
  static constexpr const char* KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

  // For the source of an assignment: its target as a const IMetaDatenartVZApp*, two operations of
  // daten/Datenuebernahme.h and a std::set<std::string> of field names. QuellDatenarten never has a value.
  static constexpr const char* KEY_ZielDatenart = "ZielDatenart";
  static constexpr const char* KEY_QuellDatenarten = "QuellDatenarten";
  static constexpr const char* KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
  static constexpr const char* KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
  static constexpr const char* KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";

  /// A key that takes no parameters is answered as by getWert; std::runtime_error for wrong parameters.
  virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
  virtual bool hatErweiterung() const { return false; }
};

}  // namespace queltorules_30_0
