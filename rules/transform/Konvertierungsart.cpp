#include "rules/transform/Konvertierungsart.h"

#include <stdexcept>

#include "rules/formats/TextPruefung.h"

namespace queltorules_30_0 {
namespace {

/// In the order of the kinds' numbers.
constexpr std::string_view kNamen[] = {"RUNDEN",
                                       "AUFRUNDEN",
                                       "ABRUNDEN",
                                       "TRUNCATE",
                                       "VORZEICHEN_WECHSEL",
                                       "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                       "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                       "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                       "WERTE_ZUORDNUNG",
                                       "FOLGE_JAHR",
                                       "KONSTANTE_ZUORDNUNG",
                                       "NONE"};

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view text) {
  if (text.empty()) return Konvertierungsart::None;
  for (std::size_t nummer = 0; nummer < std::size(kNamen); ++nummer) {
    if (vergleicheOhneSchreibweise(text, kNamen[nummer]) == 0) return static_cast<Konvertierungsart>(nummer);
  }
  throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstützt.");
}

std::string toString(Konvertierungsart art) {
  const auto nummer = static_cast<std::size_t>(art);
  if (nummer >= std::size(kNamen)) throw std::runtime_error("Unbekannte KovnertierungsArt.");
  return std::string(kNamen[nummer]);
}

}  // namespace queltorules_30_0
