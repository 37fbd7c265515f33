#pragma once

#include <utility>
#include <vector>

#include "rules/transform/Konvertierungsart.h"
#include "rules/transform/zuordnung/IfCondition.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// In a target identifier: the place of the instance that the context chooses.
inline constexpr int kOffenerZielIndex = -1;

/// Where a source value goes, and how it changes on the way.
struct ZuordnungsZiel {
  /// The row that ends a table of targets.
  ZuordnungsZiel() = default;
  ZuordnungsZiel(std::vector<IdentifierImpl> ziele, KonvertierungsInformation konvertierung, bool negativeWerteAufNull,
                 bool leerBeiFehler, const IfCondition& bedingung, bool ohneAenderungUeberspringen)
      : ziele(std::move(ziele)),
        konvertierung(std::move(konvertierung)),
        belegt(true),
        negativeWerteAufNull(negativeWerteAufNull),
        leerBeiFehler(leerBeiFehler),
        bedingung(bedingung),
        ohneAenderungUeberspringen(ohneAenderungUeberspringen) {}

  /// All get the same value, in the format of the first.
  std::vector<IdentifierImpl> ziele;
  /// Its kind and constant count; its own flag does not.
  KonvertierungsInformation konvertierung;
  bool belegt = false;
  bool negativeWerteAufNull = false;
  /// A value that cannot be converted gives the empty text instead of ending the run.
  bool leerBeiFehler = false;
  /// A value that fails it gives the empty text.
  IfCondition bedingung;
  /// Propose nothing when the target already has that value.
  bool ohneAenderungUeberspringen = false;
};

/// The targets of one source unit in one alternative. Without any, the unit takes no part in that alternative.
struct ZielEinheit {
  /// Takes the rows of a table up to the first default one.
  static ZielEinheit ausTabelle(const ZuordnungsZiel* zeile, bool benutzerEntscheidet) {
    ZielEinheit einheit{{}, benutzerEntscheidet};
    for (; zeile && zeile->belegt; ++zeile) einheit.ziele.push_back(*zeile);
    return einheit;
  }

  std::vector<ZuordnungsZiel> ziele;
  bool benutzerEntscheidet = false;
};

}  // namespace queltorules_30_0
