#pragma once

#include <string>
#include <string_view>

#include "rules/formats/DarstellungsInformation.h"
#include "rules/formats/DatumsDarstellung.h"

namespace queltorules_30_0 {

/// A caller's display settings, checked and typed.
class DarstellungsFormat {
 public:
  /// Separator and year are the data kind's. Throws UngueltigeDarstellungsInformationException.
  DarstellungsFormat(char vorgabeDezimalTrenner, const DarstellungsInformation& information, int vzJahr);

  bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
  bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

  /// Whether the caller has named a separator; otherwise the data kind's is in force.
  bool hatDezimalTrenner() const { return hatDezimalTrenner_; }
  char getDezimalTrenner() const { return dezimalTrenner_; }
  bool istDezimalTrennerKeinPunkt() const { return dezimalTrenner_ != '.'; }
  char getVorgabeDezimalTrenner() const { return vorgabeDezimalTrenner_; }
  /// The full stop (0) or the comma (1) for use in a regular expression; std::out_of_range for any other index.
  static std::string getDezimalTrennerMuster(int index);

  /// These three are "null" when not given.
  const std::string& getWertWahr() const { return wertWahr_; }
  const std::string& getWertFalsch() const { return wertFalsch_; }
  const std::string& getWert(std::string_view schluessel) const { return information_.getWert(schluessel); }

  // As in DatumsDarstellung, but without any display setting these five return their first argument unchanged.
  std::string erzeugeDarstellungsMuster(std::string_view feldFormat) const;
  std::string parse(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const;
  std::string formatiere(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const;
  std::string parseBereich(std::string_view wert, std::string_view feldFormat, std::string_view vorgabeTrenner,
                           int jahreswechsel) const;
  std::string formatiereBereich(std::string_view wert, std::string_view feldFormat, std::string_view vorgabeTrenner,
                                int jahreswechsel) const;

  std::string getBereichTrenner(std::string_view vorgabeTrenner) const {
    return datum_.getBereichTrenner(vorgabeTrenner);
  }
  bool istTagMonatMitPunkt(std::string_view format) const { return datum_.istTagMonatMitPunkt(format); }
  int getMinLaenge(std::string_view feldFormat) const { return datum_.getMinLaenge(feldFormat); }
  int getMaxLaenge(std::string_view feldFormat) const { return datum_.getMaxLaenge(feldFormat); }
  int getMinLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const {
    return datum_.getMinLaengeBereich(feldFormat, vorgabeTrenner);
  }
  int getMaxLaengeBereich(std::string_view feldFormat, std::string_view vorgabeTrenner) const {
    return datum_.getMaxLaengeBereich(feldFormat, vorgabeTrenner);
  }

 private:
  bool hatEintraege() const { return !information_.getEintraege().empty(); }

  DarstellungsInformation information_;
  DatumsDarstellung datum_;
  bool konvertiereSteuernummer_;
  bool konvertiereEnumerationen_;
  bool hatDezimalTrenner_;
  std::string wertWahr_;
  std::string wertFalsch_;
  char vorgabeDezimalTrenner_;
  char dezimalTrenner_;
};

}  // namespace queltorules_30_0
