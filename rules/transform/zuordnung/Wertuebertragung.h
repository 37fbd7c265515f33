#pragma once

#include <string>
#include <vector>

#include "rules/transform/zuordnung/Feldwerte.h"
#include "rules/transform/zuordnung/MetaZuordnung.h"
#include "rules/transform/zuordnung/ZuordnungsZiel.h"

namespace queltorules_30_0 {

/// How the values of several source fields become one.
enum class Kombinationsart { Verketten = 0, Summieren = 1, ErsterWert = 2 };

/// Turns source values into proposals for target fields.
struct Wertuebertragung {
  /// One proposal for each target that is not skipped. Throws the std::runtime_error of a failed conversion.
  std::vector<Vorschlag> uebertrageWert(const std::vector<IdentifierImpl>& quellen, const ZielEinheit& einheit,
                                        Kombinationsart art) const;

  const IMetaDatenartVZApp& quellMeta;
  const IMetaDatenartVZApp& zielMeta;
  const Feldwerte& quellWerte;
  const Feldwerte& zielWerte;
  int zielIndex;

 private:
  std::vector<Vorschlag> uebertrageInZiele(const std::string& wert, const std::vector<IdentifierImpl>& quellen,
                                           const ZielEinheit& einheit, Kombinationsart art) const;
  std::string kombiniereQuellwerte(const std::vector<IdentifierImpl>& quellen, Kombinationsart art) const;
  std::vector<IdentifierImpl> setzeZielIndex(std::vector<IdentifierImpl> felder) const;
  std::string uebertrageWertInZiel(const std::string& wert, const std::vector<IdentifierImpl>& quellen,
                                   const ZuordnungsZiel& ziel, Kombinationsart art) const;
  bool ueberspringeZiel(const ZuordnungsZiel& ziel, const Vorschlag& vorschlag) const;
};

}  // namespace queltorules_30_0
