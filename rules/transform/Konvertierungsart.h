#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace queltorules_30_0 {

/// What is done to a value on its way into another field.
enum class Konvertierungsart : std::int32_t {
  Runden = 0,     // to a whole number, halves away from zero
  Aufrunden = 1,  // toward positive infinity
  Abrunden = 2,   // toward negative infinity
  Truncate = 3,   // cut to the target's length
  VorzeichenWechsel = 4,
  AufrundenUndVorzeichenWechsel = 5,
  AbrundenUndVorzeichenWechsel = 6,
  RundenUndVorzeichenWechsel = 7,
  WerteZuordnung = 8,  // through the source field's table
  FolgeJahr = 9,
  KonstanteZuordnung = 10,  // a constant takes the value's place
  None = 11,
};

/// Reads a name such as "FOLGE_JAHR" in any case, and the empty text as None; std::runtime_error for anything else.
Konvertierungsart parseKonvertierungsart(std::string_view text);
/// std::runtime_error for a number that names no kind.
std::string toString(Konvertierungsart art);

class KonvertierungsInformation {
 public:
  KonvertierungsInformation() = default;
  KonvertierungsInformation(Konvertierungsart art, std::string konstante, bool negativeWerteAufNull)
      : konvertierungsart_(art), konstante_(std::move(konstante)), negativeWerteAufNull_(negativeWerteAufNull) {}

  Konvertierungsart getKonvertierungsart() const { return konvertierungsart_; }
  const std::string& getKonstante() const { return konstante_; }
  /// Applies to numbers only, after the conversion.
  bool istNegativeWerteAufNull() const { return negativeWerteAufNull_; }

 private:
  Konvertierungsart konvertierungsart_ = Konvertierungsart::None;
  std::string konstante_;
  bool negativeWerteAufNull_ = false;
};

}  // namespace queltorules_30_0
