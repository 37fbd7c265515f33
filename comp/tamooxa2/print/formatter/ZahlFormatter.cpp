#include "comp/tamooxa2/print/formatter/ZahlFormatter.h"

#include <algorithm>
#include <cstddef>

#include "util/Strings.h"

namespace tamo::print2::businesslogic::formatter {
namespace {

std::size_t vorzeichenLaenge(const std::string& zahl) { return zahl.starts_with('-') || zahl.starts_with('+') ? 1 : 0; }

}  // namespace

std::string ZahlFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const DataField& feld = *ctx.feld;
  if (feld.getFormat() == "ha/a/m") return beide(formatiereFlaeche(feld.getWert()), kennzahlWert);
  if (feld.getFormat() == "JJJJ") return feld.getWert();

  std::string zahl = ersetzeDezimalpunkt(feld.getWert());
  if (feld.getNachkommastellen() == 2) zahl = formatiereCent(zahl);
  return beide(gruppiereTausender(zahl), kennzahlWert);
}

std::string ZahlFormatter::ersetzeDezimalpunkt(const std::string& zahl) { return util::replaceAll(zahl, ".", ","); }

std::string ZahlFormatter::formatiereCent(const std::string& zahl) {
  const std::size_t anfang = vorzeichenLaenge(zahl);
  std::string betrag = util::padLeft(zahl.substr(anfang), 3, '0');
  if (betrag[betrag.size() - 3] != ',') betrag.insert(betrag.size() - 2, 1, ',');
  return zahl.substr(0, anfang) + betrag;
}

std::string ZahlFormatter::gruppiereTausender(const std::string& zahl) {
  const std::size_t anfang = vorzeichenLaenge(zahl);
  const std::size_t ende = std::min(zahl.rfind(','), zahl.size());
  std::string gruppiert = zahl.substr(0, anfang);
  for (std::size_t i = anfang; i < ende; ++i) {
    if (i > anfang && (ende - i) % 3 == 0) gruppiert += '.';
    gruppiert += zahl[i];
  }
  return gruppiert + zahl.substr(ende);
}

std::string ZahlFormatter::formatiereFlaeche(const std::string& zahl) {
  std::string flaeche = util::padLeft(zahl, 5, '0');
  const std::size_t hektar = flaeche.size() - 4;
  flaeche.insert(hektar + 2, 1, '/');
  flaeche.insert(hektar, 1, '/');
  return flaeche;
}

}  // namespace tamo::print2::businesslogic::formatter
