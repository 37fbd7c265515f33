/*
 * Each function builds its Regel on the first call from a container, a rule name, a number, a
 * field and a message text, and then applies it to the RuntimeController at hand. The Regel is a
 * function-local static, so later runs share it and it has to stay free of anything that belongs
 * to one run. Fields of the root and of the sender use the form pflichtfeld, those of the three
 * kinds of notification use pflichtfeldDerAnmeldung.
 */
#include "ruleset/ustva_2017/R_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/regeln/Regelformen.h"

// The rules that ask for a field.
namespace tamo_ustva_2017 {

using enum Container;

namespace {

// Callers compare these texts, so the lower-case "sie" and the missing blank stay.
constexpr const char* kAbsenderAngabeFehlt = "Bitte machen sie Angaben im Feld '$Feld$'.";
// Used by rules of Voranmeldung and by the year rules of the other two containers.
constexpr const char* kAngabeFehlt = "Bitte machen Sie Angaben im Feld '$Feld$'.";
constexpr const char* kSteuernummerFehlt = "Bitte machen Sie Angaben im Feld'$Feld$'.";
// Names the field itself, so it needs no $Feld$ placeholder and serves all three Kz09 rules.
constexpr const char* kKz09Fehlt = "Die Kennziffer 09 ist Pflichtfeld.";

}  // namespace

void R_tamo_ustva_2017::regel_Erstellungsdatum_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  // A local static is initialised once, even with several threads; if building it throws, the next
  // call tries again.
  static const Regel regel = pflichtfeld({Anmeldungssteuern, "Erstellungsdatum_Pflichtfeld", "110085074"},
                                         "Erstellungsdatum", "Das Erstellungsdatum ist ein Pflichtfeld.");
  regel.pruefe(ctl);
}

// The four sender rules differ in field, name and number and share one text.
void R_tamo_ustva_2017::regel_Name_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeld({DatenLieferant, "Name_Pflichtfeld", "110085075"}, "Name", kAbsenderAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Strasse_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeld({DatenLieferant, "Strasse_Pflichtfeld", "110085076"}, "Strasse", kAbsenderAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_PLZ_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeld({DatenLieferant, "PLZ_Pflichtfeld", "110085077"}, "PLZ", kAbsenderAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Ort_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeld({DatenLieferant, "Ort_Pflichtfeld", "110085078"}, "Ort", kAbsenderAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Zeitraum_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeldDerAnmeldung({Voranmeldung, "UStVA_Zeitraum_Pflichtfeld", "110085037"},
                                                     "Zeitraum", "Bitte machen Sie Angaben zum Anmeldungszeitraum.");
  regel.pruefe(ctl);
}

// The number 110085048 recurs in the year rules of all three containers, so it does not identify a
// rule by itself.
void R_tamo_ustva_2017::regel_UStVA_Jahr_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Voranmeldung, "UStVA_Jahr_Pflichtfeld", "110085048"}, "Jahr", kAngabeFehlt);
  regel.pruefe(ctl);
}

// This rule uses the general text, while its counterparts for the other two containers use
// kSteuernummerFehlt; the number 110085044 is the same in all three.
void R_tamo_ustva_2017::regel_UStVA_Steuernummer_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeldDerAnmeldung({Voranmeldung, "UStVA_Steuernummer_Pflichtfeld", "110085044"},
                                                     "Steuernummer", kAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz09_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Voranmeldung, "UStVA_Kz09_Pflichtfeld", "110085045"}, "Kz09", kKz09Fehlt);
  regel.pruefe(ctl);
}

// The other two containers have no such rule here.
void R_tamo_ustva_2017::regel_UStVA_Kz83_Gesamtsaldo_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Voranmeldung, "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064"}, "Kz83", kAngabeFehlt);
  regel.pruefe(ctl);
}

// The name in the Regel has no suffix, so this rule and the one for Sondervorauszahlung agree in
// name, number and text; the container is what tells them apart.
void R_tamo_ustva_2017::regel_Steuernummer_Pflichtfeld_0(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeldDerAnmeldung({Dauerfristverlaengerung, "Steuernummer_Pflichtfeld", "110085044"},
                                                     "Steuernummer", kSteuernummerFehlt);
  regel.pruefe(ctl);
}

// Differs from regel_UStVA_Kz09_Pflichtfeld in container and name; text and number are shared.
void R_tamo_ustva_2017::regel_Df_Kz09_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Dauerfristverlaengerung, "Df_Kz09_Pflichtfeld", "110085045"}, "Kz09", kKz09Fehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Df_Jahr_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Dauerfristverlaengerung, "Df_Jahr_Pflichtfeld", "110085048"}, "Jahr", kAngabeFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Steuernummer_Pflichtfeld_1(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeldDerAnmeldung({Sondervorauszahlung, "Steuernummer_Pflichtfeld", "110085044"},
                                                     "Steuernummer", kSteuernummerFehlt);
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Svz_Kz09_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Sondervorauszahlung, "Svz_Kz09_Pflichtfeld", "110085045"}, "Kz09", kKz09Fehlt);
  regel.pruefe(ctl);
}

// The text mentions an entry of 0, so a zero amount is to be written out and not left empty.
void R_tamo_ustva_2017::regel_Svz_Kz38_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = pflichtfeldDerAnmeldung({Sondervorauszahlung, "Svz_Kz38_Pflichtfeld", "110085143"}, "Kz38",
                                                     "Bitte machen Sie Angaben im Feld '$Feld$' (gegebenenfalls 0,-).");
  regel.pruefe(ctl);
}

// A change to kAngabeFehlt would alter this message together with those of the other year rules.
void R_tamo_ustva_2017::regel_Svz_Jahr_Pflichtfeld(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      pflichtfeldDerAnmeldung({Sondervorauszahlung, "Svz_Jahr_Pflichtfeld", "110085048"}, "Jahr", kAngabeFehlt);
  regel.pruefe(ctl);
}

}  // namespace tamo_ustva_2017
