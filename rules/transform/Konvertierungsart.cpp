#include "rules/transform/Konvertierungsart.h"

#include <algorithm>
#include <stdexcept>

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

int gross(char zeichen) { return zeichen >= 'a' && zeichen <= 'z' ? zeichen - 'a' + 'A' : zeichen; }

}  // namespace

Konvertierungsart parseKonvertierungsart(std::string_view text) {
  if (text.empty()) return Konvertierungsart::None;
  for (std::size_t nummer = 0; nummer < std::size(kNamen); ++nummer) {
    if (std::ranges::equal(text, kNamen[nummer], {}, gross, gross)) return static_cast<Konvertierungsart>(nummer);
  }
  throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstützt.");
}

std::string toString(Konvertierungsart art) {
  const auto nummer = static_cast<std::size_t>(art);
  if (nummer >= std::size(kNamen)) throw std::runtime_error("Unbekannte KovnertierungsArt.");
  return std::string(kNamen[nummer]);
}

}  // namespace queltorules_30_0
