/*
 * Builds rules by combining small condition terms into one callable that a Regel stores and asks
 * later. Field lookups and parsing happen while a rule is made; asking it then evaluates the
 * captured values against the controller. A whole condition describes the faulty state, not the
 * valid input. Terms run from left to right and stop once the result is fixed, which lets presence
 * checks stand before terms that read a value.
 */
#include "ruleset/ustva_2017/regeln/Regelformen.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/RuntimeController.h"
#include "rules/values/Text.h"
#include "ruleset/ustva_2017/Formate.h"

namespace tamo_ustva_2017 {
namespace {

using namespace queltorules_30_0;
using enum Container;

// Whatever is not Falsch counts as holding.
bool gilt(Wahrheit wahrheit) { return wahrheit != Falsch; }

// The terms of conditions. Each parses its references when it is made, not when it is asked.

template <typename... Terme>
auto und(Terme... terme) {
  // The fold stops at the first term that is false, so the order of the arguments matters: later
  // terms are not asked.
  return [... terme = std::move(terme)](RuntimeController& ctl, const Indizes& i) { return (terme(ctl, i) && ...); };
}

template <typename... Terme>
auto oder(Terme... terme) {
  return [... terme = std::move(terme)](RuntimeController& ctl, const Indizes& i) { return (terme(ctl, i) || ...); };
}

auto leer(const Feld& feld) {
  return [liste = FeldListe(referenz(feld))](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.istLeer(i, liste));
  };
}

auto angegeben(const Feld& feld) {
  return [liste = FeldListe(referenz(feld))](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.sindAlleAngegeben(i, liste));
  };
}

// Throws std::out_of_range for a container without a field in felder(), since the map then has no
// entry for it.
auto etwasAngegeben(Container container) {
  // Many rules share these long lists.
  static const auto listen = [] {
    std::map<Container, FeldListe> alle;
    for (const Feld& feld : felder()) alle[feld.container].emplace_back(referenz(feld));
    return alle;
  }();
  // Capturing the list by reference works because the map is static and does not change once it is
  // built.
  return [&liste = listen.at(container)](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.istAngegeben(i, liste));
  };
}

auto nurEinesAngegeben(const Feld& a, const Feld& b) {
  return [liste = FeldListe(referenz(a) + "," + referenz(b))](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.istTeilweiseAngegeben(i, liste));
  };
}

auto laengeUngleich(const Feld& feld, const char* laenge) {
  return
      [ref = FeldAusdruck(referenz(feld)), soll = OXARationalNumber(laenge)](RuntimeController& ctl, const Indizes& i) {
        return gilt(ctl.vergleicheZahl(Ungleich, ctl.getLaenge(i, ref), soll));
      };
}

// Semicolons part the groups and commas the members of one group; the number compared is that of
// groups, not of fields.
auto anzahlUngleich(const std::string& gruppenText, const char* anzahl) {
  return
      [gruppen = FeldGruppen(gruppenText), soll = OXARationalNumber(anzahl)](RuntimeController& ctl, const Indizes& i) {
        return gilt(ctl.vergleicheZahl(Ungleich, ctl.getAnzahlAngegeben(i, gruppen), soll));
      };
}

auto ungleichVZ(const Feld& jahr) {
  return [ref = FeldAusdruck(referenz(jahr))](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.vergleicheDatum(Ungleich, ctl.getDatum(i, ref), ctl.getVeranlagungszeitraum()));
  };
}

/// The year entered stands in that relation to the current year.
auto jahrZuHeute(const Feld& jahr, Vergleichsoperator relation) {
  // The entered year is the left operand: Groesser holds for 2018 entered in 2017.
  return [ref = FeldAusdruck(referenz(jahr)), relation](RuntimeController& ctl, const Indizes& i) {
    return gilt(ctl.vergleicheZahl(relation, ctl.getJahr(ctl.getDatum(i, ref)), ctl.getJahr(ctl.getAktuellesDatum())));
  };
}

struct Zeitraum {
  std::string wert;
  bool istQuartal;
  OXARationalNumber nummer;
};

// A leading 4 marks a quarter and is cut off, so "41" becomes quarter 1 while "03" stays whole as
// a month. The array has to end with a null pointer, which stops the loop.
std::vector<Zeitraum> zeitraeume() {
  std::vector<Zeitraum> alle;
  for (const char* const* eintrag = formate::kZeitraumWerte; *eintrag; ++eintrag) {
    const std::string wert = *eintrag;
    const bool istQuartal = wert.starts_with('4');
    alle.push_back({wert, istQuartal, OXARationalNumber(istQuartal ? wert.substr(1) : wert)});
  }
  return alle;
}

/// The current month or quarter stands in that relation to the one entered.
auto heuteZuZeitraum(const Feld& zeitraum, Vergleichsoperator relation) {
  // Here the current period is the left operand, the reverse of jahrZuHeute: in May, Kleiner holds
  // for "07" because 5 < 7. The list of periods is built once per term and kept in it.
  return [ref = FeldAusdruck(referenz(zeitraum)), relation, alle = zeitraeume()](RuntimeController& ctl,
                                                                                 const Indizes& i) {
    const OXAString eingabe = ctl.getString(i, ref);
    for (const auto& [wert, istQuartal, nummer] : alle) {
      if (!gilt(ctl.vergleicheString(Gleich, eingabe, wert))) continue;
      const OXADate heute = ctl.getAktuellesDatum();
      return gilt(ctl.vergleicheZahl(relation, istQuartal ? ctl.getQuartal(heute) : ctl.getMonat(heute), nummer));
    }
    // An input that matches no listed period keeps the term false, so it brings no hint.
    return false;
  };
}

/// A hint on the period of a filing that names its year and period.
Regel zeitraumHinweis(const Regelkopf& kopf, std::string_view meldung, Regel::Bedingung bedingung) {
  const Feld& zeitraum = findeFeld(kopf.ort, "Zeitraum");
  // Presence of year and period is tested before bedingung, which reads both; put first, it would
  // be asked about empty fields.
  return {
      kopf, zeitraum, meldung,
      und(etwasAngegeben(kopf.ort), angegeben(findeFeld(kopf.ort, "Jahr")), angegeben(zeitraum), std::move(bedingung)),
      Befund::Hinweis};
}

}  // namespace

Regel pflichtfeld(const Regelkopf& kopf, std::string_view element, std::string_view meldung) {
  const Feld& feld = findeFeld(kopf.ort, element);
  return {kopf, feld, meldung, leer(feld)};
}

Regel pflichtfeldDerAnmeldung(const Regelkopf& kopf, std::string_view element, std::string_view meldung) {
  const Feld& feld = findeFeld(kopf.ort, element);
  return {kopf, feld, meldung, und(leer(feld), etwasAngegeben(kopf.ort))};
}

Regel kz09NurHerstellerId(const Regelkopf& kopf, Container anmeldung, std::string_view meldung) {
  const Feld& kz09 = findeFeld(anmeldung, "Kz09");
  const auto beteiligte = oder(etwasAngegeben(Berater), etwasAngegeben(Mandant), etwasAngegeben(Unternehmer));
  return {kopf, kz09, meldung, und(beteiligte, laengeUngleich(kz09, "5"), etwasAngegeben(anmeldung))};
}

Regel genauEineAnmeldung(const Regelkopf& kopf, const Feld& feld, std::string_view meldung) {
  std::vector<std::string> gruppen;
  for (const Container anmeldung : {Voranmeldung, Dauerfristverlaengerung, Sondervorauszahlung}) {
    // A group holds the container itself as well as its fields. With no filing the count is 0,
    // with two it is 2, and both differ from 1 and fire the rule.
    gruppen.push_back(referenz(anmeldung) + "," + feldliste(anmeldung));
  }
  return {kopf, feld, meldung, anzahlUngleich(join(gruppen, ';'), "1")};
}

Regel nurGemeinsam(const Regelkopf& kopf, std::string_view erstes, std::string_view zweites) {
  const Feld& a = findeFeld(kopf.ort, erstes);
  const Feld& b = findeFeld(kopf.ort, zweites);
  // The constructor of Regel fills in $Feld$ for the first field only, so the placeholder of the
  // second is put in here.
  return {kopf, a, "Die Felder '$Feld$' und '" + platzhalter(b) + "' sind gemeinsam einzugeben.",
          und(nurEinesAngegeben(a, b), etwasAngegeben(kopf.ort))};
}

Regel kz23MitBegruendung(const Regelkopf& kopf) {
  const Feld& kz23 = findeFeld(kopf.ort, "Kz23");
  const Feld& begruendung = findeFeld(kopf.ort, "Kz23_Begruendung");
  // One of the two being given already means that the filing has content, so the container needs
  // no check of its own.
  return {kopf, kz23,
          "Es wurde im Feld $Feld$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu "
          "berücksichtigen sind. Im Feld " +
              platzhalter(begruendung) + " wurden jedoch keine Angaben gemacht, oder umgekehrt.",
          nurEinesAngegeben(kz23, begruendung)};
}

Regel jahrGleichVZ(const Regelkopf& kopf) {
  const Feld& jahr = findeFeld(kopf.ort, "Jahr");
  // An empty year brings no finding here, as the first term fails before the date is read.
  return {kopf, jahr, "Das Jahr muss dem Veranlagungszeitraum entsprechen.",
          und(angegeben(jahr), ungleichVZ(jahr), etwasAngegeben(kopf.ort))};
}

Regel zeitraumInDerZukunft(const Regelkopf& kopf, std::string_view meldung) {
  const Feld& jahr = findeFeld(kopf.ort, "Jahr");
  // A later year settles it whatever the period; in the same year the period decides. In May 2017,
  // the year 2017 with "06" or "43" fires, with "05" or "42" it does not.
  return zeitraumHinweis(
      kopf, meldung,
      oder(jahrZuHeute(jahr, Groesser),
           und(jahrZuHeute(jahr, Gleich), heuteZuZeitraum(findeFeld(kopf.ort, "Zeitraum"), Kleiner))));
}

Regel zeitraumNichtBeendet(const Regelkopf& kopf, std::string_view meldung) {
  // Gleich in place of Kleiner makes the two hints exclude each other on the same day. In May
  // 2017, the year 2017 with "05" or "42" fires; "41" does not, since the current quarter is 2.
  return zeitraumHinweis(
      kopf, meldung,
      und(jahrZuHeute(findeFeld(kopf.ort, "Jahr"), Gleich), heuteZuZeitraum(findeFeld(kopf.ort, "Zeitraum"), Gleich)));
}

}  // namespace tamo_ustva_2017
