#pragma once

#include <optional>
#include <string>
#include <utility>

#include "host/api/print/BaseObject.h"

namespace tamo::print2 {

/// What the engine knows of one value. The comments name its source in IPrintDaten and IPrintIdentifier.
struct FeldAngaben {
  std::string kennung{};                  // getFeldname: the path
  std::string wert{};                     // as stored
  std::string feldformat{};               // getFeldtyp; it selects the formatter
  std::string format{};                   // getFormat of a number
  std::string datumsformat{};             // getFormat of a date
  std::string vordefinierterTyp{};        // getFeldtyp again; read only for a predefined type
  int nachkommastellen = -1;              // getNachkommastellen
  std::string kennzahl{};                 // getKennzahl; empty for none
  std::string sachbereich{};              // getSachbereich; empty for none
  std::optional<int> mzi{};               // the row: the last index
  std::optional<int> untersachbereich{};  // unset for -2
};

/// One value of the block that is being printed.
class DataField : public BaseObject {
 public:
  explicit DataField(FeldAngaben angaben) : angaben_(std::move(angaben)) {}

  const std::string& getKennung() const { return angaben_.kennung; }
  const std::string& getWert() const { return angaben_.wert; }
  const std::string& getFeldformat() const { return angaben_.feldformat; }
  const std::string& getFormat() const { return angaben_.format; }
  const std::string& getDatumsformat() const { return angaben_.datumsformat; }
  const std::string& getVordefinierterTyp() const { return angaben_.vordefinierterTyp; }
  int getNachkommastellen() const { return angaben_.nachkommastellen; }

  bool hatKennzahl() const { return !angaben_.kennzahl.empty(); }
  const std::string& getKennzahl() const { return angaben_.kennzahl; }
  bool hatSachbereich() const { return !angaben_.sachbereich.empty(); }
  const std::string& getSachbereich() const { return angaben_.sachbereich; }
  bool hatMzi() const { return angaben_.mzi.has_value(); }
  int getMzi() const { return angaben_.mzi.value_or(0); }
  bool hatUntersachbereich() const { return angaben_.untersachbereich.has_value(); }
  int getUntersachbereich() const { return angaben_.untersachbereich.value_or(0); }

 private:
  FeldAngaben angaben_;
};

}  // namespace tamo::print2
