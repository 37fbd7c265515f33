#include "comp/tamooxa2/print/formatter/DefaultFormatter.h"

#include "comp/tamooxa2/logging/Log.h"

namespace tamo::print2::businesslogic::formatter {
namespace {

bool istEUnFeld(const DataField& feld) { return feld.getKennung().starts_with("/EUn/"); }

bool istZmdoSchalter(const DataField& feld) {
  return feld.getKennung() == "/ZMDO/Allgemeine_Daten/widerruf" ||
         feld.getKennung() == "/ZMDO/Allgemeine_Daten/anzeige";
}

std::string alsWort(const std::string& wert, const char* ja, const char* nein) {
  if (wert == "true") return ja;
  return wert == "false" ? nein : wert;
}

std::string inLandesform(const FieldContext& ctx, const std::string& steuernummer) {
  const auto* definitionen = ctx.printDaten ? ctx.printDaten->getDefinitionsdaten() : nullptr;
  std::string landesform;
  return definitionen && definitionen->konvertiereSteuernummer(steuernummer, landesform) == 0 ? landesform
                                                                                              : steuernummer;
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  return beide(ctx.feld->getWert(), kennzahlWert);
}

std::string JaFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const std::string& wert = ctx.feld->getWert();
  return beide(istEUnFeld(*ctx.feld) && wert == "true" ? "ja" : wert, kennzahlWert);
}

std::string JaNeinFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const std::string& wert = ctx.feld->getWert();
  if (istZmdoSchalter(*ctx.feld)) return beide(alsWort(wert, "Ja", "Nein"), kennzahlWert);
  return beide(istEUnFeld(*ctx.feld) ? alsWort(wert, "ja", "nein") : wert, kennzahlWert);
}

std::string VordefiniertFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  const std::string& typ = ctx.feld->getVordefinierterTyp();
  std::string wert = DefaultFormatter::format(ctx, kennzahlWert);
  if (typ == "Steuernummer") return inLandesform(ctx, wert);
  if (typ.empty()) {
    oxa2::logError("Illegales Feldformat für VordefiniertFormatter: ", ctx.feld->getKennung());
    setze(kennzahlWert, "");
  } else if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
    setze(kennzahlWert, nurZiffern(wert));
  }
  return wert;
}

std::string EnumerationFormatter::format(const FieldContext& ctx, std::string* kennzahlWert) const {
  std::string wert = DefaultFormatter::format(ctx, kennzahlWert);
  const auto lokal = ctx.formatState ? ctx.formatState->getVariables(SCOPE_LOCAL) : nullptr;
  if (!lokal || !lokal->hasVariable("oberflaechenwertDrucken") || !ctx.printDaten) return wert;
  return ctx.printDaten->getOberflaechenwert(ctx.feld->getKennung(), wert);
}

}  // namespace tamo::print2::businesslogic::formatter
