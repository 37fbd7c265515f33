#pragma once

#include <map>
#include <string>
#include <utility>

#include "rules/meta/IMetaEntity.h"

namespace queltorules_30_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// Code numbers or subject areas, by instance of the top-level container and line.
using Kennzahlen = std::map<std::pair<unsigned long, unsigned long>, std::string>;

/// Which value stands for which in another field.
using WertZuordnung = std::map<std::string, std::string>;

/// The answer, in place of true, when a value cannot be checked for want of the host's tax-number definitions.
enum class ValidType : int { Ungeprueft = 0 };

/// The description of one field.
class IMetaFeld : public IMetaEntity {
 public:
  // std::string
  static constexpr const char* KEY_Name = "Name";
  static constexpr const char* KEY_PfadName = "PfadName";
  static constexpr const char* KEY_UniqueName = "UniqueName";
  static constexpr const char* KEY_FormatKennzeichen = "FormatKennzeichen";
  static constexpr const char* KEY_Sonderdruck = "Sonderdruck";
  static constexpr const char* KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
  static constexpr const char* KEY_VordruckZeilennummer = "VordruckZeilennummer";
  static constexpr const char* KEY_DruckText = "DruckText";
  static constexpr const char* KEY_OberflaechenText = "OberflaechenText";
  // bool
  static constexpr const char* KEY_Pflichtfeld = "Pflichtfeld";
  static constexpr const char* KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
  static constexpr const char* KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
  static constexpr const char* KEY_GlobalesFeld = "GlobalesFeld";
  static constexpr const char* KEY_NutzdatenFeld = "NutzdatenFeld";
  // long, std::vector<long> and char
  static constexpr const char* KEY_MaxZeile = "MaxZeile";
  static constexpr const char* KEY_MaxIndices = "MaxIndices";
  static constexpr const char* KEY_DezimalTrenner = "DezimalTrenner";
  // Kennzahlen
  static constexpr const char* KEY_KZ = "KZ";
  static constexpr const char* KEY_SB = "SB";
  // int: the field's number. With the parameters (value [, const IDefdatenSteuernummer*]) it checks that value.
  static constexpr const char* KEY_Validierung = "Validierung";

  // Answered by the field's format. The lengths take a DarstellungsInformation as an optional parameter.
  static constexpr const char* KEY_MaxLaenge = "MaxLaenge";
  static constexpr const char* KEY_MinLaenge = "MinLaenge";
  static constexpr const char* KEY_Feldtyp = "Feldtyp";
  static constexpr const char* KEY_Muster = "Muster";
  static constexpr const char* KEY_Fehlertext = "Fehlertext";
  static constexpr const char* KEY_Zeilenumbruch = "Zeilenumbruch";
  static constexpr const char* KEY_Vorzeichen = "Vorzeichen";
  static constexpr const char* KEY_Nachkommastellen = "Nachkommastellen";
  static constexpr const char* KEY_MaxNachkommastellen = "MaxNachkommastellen";
  static constexpr const char* KEY_Vorkommastellen = "Vorkommastellen";
  static constexpr const char* KEY_NullErlaubt = "NullErlaubt";
  static constexpr const char* KEY_FuehrendeNullen = "FuehrendeNullen";
  static constexpr const char* KEY_Format = "Format";
  static constexpr const char* KEY_Zusatzpruefung = "Zusatzpruefung";
  static constexpr const char* KEY_WertWahr = "WertWahr";
  static constexpr const char* KEY_WertFalsch = "WertFalsch";
  static constexpr const char* KEY_EnumerationWerte = "EnumerationWerte";
  static constexpr const char* KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
  static constexpr const char* KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
  static constexpr const char* KEY_TeilBekanntArt = "TeilBekanntArt";
  static constexpr const char* KEY_NoValueValidation = "NoValueValidation";

  // (value, const IMetaFeld* target, name of the conversion, constant, bool negativeWerteAufNull) gives std::string
  static constexpr const char* KEY_WertTransformation = "WertTransformation";
  // (name of the target field) gives WertZuordnung
  static constexpr const char* KEY_WertZuordnung = "WertZuordnung";
  // part of the vocabulary, but no field accepts it
  static constexpr const char* KEY_Vordruck = "Vordruck";

  /// The code number for instance i of the top-level container and line j; empty when there is none.
  virtual const std::string& getKZ(unsigned long i, unsigned long j) const = 0;
  /// A key that takes no parameters is answered as by getWert.
  virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
  /// The subject area, addressed like the code number.
  virtual const std::string& getSB(unsigned long i, unsigned long j) const = 0;
  /// From the internal form to the display form, or back; FormalUngueltigException for an invalid value.
  virtual std::string convert(const std::string& wert, const DarstellungsInformation& darstellung, bool zurOberflaeche,
                              const IDefdatenSteuernummer* steuernummern) const = 0;
};

}  // namespace queltorules_30_0
