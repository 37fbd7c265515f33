/*
 * Turns a stored date or range into the printed text and, through kennzahlWert, the value of the
 * Kennzahl column, taking pattern, value and assessment year from the context.
 */
#include "comp/tamooxa2/print/formatter/DatumFormatter.h"

namespace tamo::print2::businesslogic::formatter {
namespace {

bool wirdAufsJahrBegrenzt(const std::string& kennung) {
  return kennung.ends_with("/0500703") || kennung.ends_with("/0501903") || kennung.ends_with("/0503903");
}

/// From TTMMJJJJTTMMJJJJ, the first and the last day within the year as TTMMTTMM.
std::string anteilImJahr(const std::string& ziffern, const std::string& jahr) {
  const std::string vonJahr = ziffern.substr(4, 4);
  const std::string bisJahr = ziffern.substr(12, 4);
  // Years of four digits compare as text in the same order as numbers. A range wholly before or
  // after the year has no share in it.
  if ((vonJahr < jahr && bisJahr < jahr) || (vonJahr > jahr && bisJahr > jahr)) return "keinWert";
  // For 2023, "1511202228022023" gives "01012802": the start moves to 1 January, the end stays.
  return (vonJahr < jahr ? "0101" : ziffern.substr(0, 4)) + (bisJahr > jahr ? "3112" : ziffern.substr(8, 4));
}

}  // namespace

std::string DatumFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const std::string& muster = ctx.feld->getDatumsformat();
  const std::string& wert = ctx.feld->getWert();
  if (muster == "MM") return beide(wert + "." + ctx.getVeranlagungszeitraum(), kennzahlWert);
  if (muster == "JJJJMMTT") {
    setze(kennzahlWert, "");
    // "20230415" becomes "15.04.2023"; a shorter value is returned unchanged, as substr could fail
    // on it.
    return wert.size() < 8 ? wert : wert.substr(6, 2) + "." + wert.substr(4, 2) + "." + wert.substr(0, 4);
  }
  setze(kennzahlWert, nurZiffern(wert));
  return muster == "TT.MM." ? wert + ctx.getVeranlagungszeitraum() : wert;
}

std::string DatumBereichFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const std::string& wert = ctx.feld->getWert();
  if (kennzahlWert) {
    const std::string ziffern = nurZiffern(wert);
    // Sixteen digits are needed because anteilImJahr cuts out positions up to 15.
    const bool begrenzt = wert.size() == 21 && ziffern.size() >= 16 && wirdAufsJahrBegrenzt(ctx.feld->getKennung());
    *kennzahlWert = begrenzt ? anteilImJahr(ziffern, ctx.getVeranlagungszeitraum()) : ziffern;
  }
  return wert;
}

}  // namespace tamo::print2::businesslogic::formatter
