#pragma once

#include <string_view>

#include "ruleset/ustva_2017/regeln/Regel.h"

// The shapes that rules come in. A filing is one of the three containers of advance return, extension and special
// advance payment. Elements are looked for in the container of the rule's head.
namespace tamo_ustva_2017 {

/// The field is empty.
Regel pflichtfeld(const Regelkopf& kopf, std::string_view element, std::string_view meldung);
/// The field is empty although something of its filing is given.
Regel pflichtfeldDerAnmeldung(const Regelkopf& kopf, std::string_view element, std::string_view meldung);
/// A filing's Kz09 is anything but the bare five digits although adviser, client or entrepreneur are given.
Regel kz09NurHerstellerId(const Regelkopf& kopf, Container anmeldung, std::string_view meldung);
/// No filing is given, or more than one.
Regel genauEineAnmeldung(const Regelkopf& kopf, const Feld& feld, std::string_view meldung);

/// Only one of two fields is given; reported on the first.
Regel nurGemeinsam(const Regelkopf& kopf, std::string_view erstes, std::string_view zweites);
/// Only one of Kz23 and its explanation is given.
Regel kz23MitBegruendung(const Regelkopf& kopf);
/// The filing's year is not that of this rule set.
Regel jahrGleichVZ(const Regelkopf& kopf);

/// A hint: the period begins after today.
Regel zeitraumInDerZukunft(const Regelkopf& kopf, std::string_view meldung);
/// A hint: today lies within the period.
Regel zeitraumNichtBeendet(const Regelkopf& kopf, std::string_view meldung);

}  // namespace tamo_ustva_2017
