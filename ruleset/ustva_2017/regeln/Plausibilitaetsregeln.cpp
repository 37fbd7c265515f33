/*
 * Covers the choice of one notification per case, the content of Kz09, the year, fields that
 * belong together, and periods that are not over yet. Each function gives its container, rule name
 * and number and leaves the logic to a shared rule form, so a change to a form reaches every rule
 * built from it. The Regel is a static that is built on the first call and reused by later runs,
 * while the RuntimeController comes in anew with each call.
 */
#include "ruleset/ustva_2017/R_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/regeln/Regelformen.h"

// The rules that hold fields against each other and against the calendar.
namespace tamo_ustva_2017 {

using enum Container;

// The container is Steuerfall because the condition spans the three kinds of notification; the
// field comes from another container and is therefore looked up separately. findeFeld runs while
// the static is built, so the lookup happens once.
void R_tamo_ustva_2017::regel_UStVA_Df_oder_Svz(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = genauEineAnmeldung({Steuerfall, "UStVA_Df_oder_Svz", "110085099"},
                                                findeFeld(Dauerfristverlaengerung, "Steuernummer"),
                                                "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung "
                                                "oder Umsatzsteuersondervorauszahlung angegeben sein.");
  regel.pruefe(ctl);
}

// The first argument names Steuerfall, since the condition also involves the areas listed in the
// text; the second says whose Kz09 is meant.
void R_tamo_ustva_2017::regel_UStVA_Laenge_Kz09(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      kz09NurHerstellerId({Steuerfall, "UStVA_Laenge_Kz09", "110085046"}, Voranmeldung,
                          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
                          "'$Feld$'  ausschließlich die 5stellige HerstellerID beinhalten.");
  regel.pruefe(ctl);
}

// Same number as for Voranmeldung, but the text says 5-stellige where the other says 5stellige, so
// one shared constant would change a message.
void R_tamo_ustva_2017::regel_Df_Kz09_Laenge(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      kz09NurHerstellerId({Steuerfall, "Df_Kz09_Laenge", "110085046"}, Dauerfristverlaengerung,
                          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
                          "'$Feld$'  ausschließlich die 5-stellige HerstellerID beinhalten.");
  regel.pruefe(ctl);
}

// Here the text has Mandant, a single blank after the placeholder and no full stop at the end,
// which sets it apart from the other two.
void R_tamo_ustva_2017::regel_Svz_Kz09_Laenge(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      kz09NurHerstellerId({Steuerfall, "Svz_Kz09_Laenge", "110085046"}, Sondervorauszahlung,
                          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld "
                          "'$Feld$' ausschließlich die 5-stellige HerstellerID beinhalten");
  regel.pruefe(ctl);
}

// Unlike the rules that ask for the year, the three rules of this form have numbers of their own:
// 110085047, 110085130 and 110085131.
void R_tamo_ustva_2017::regel_UStVA_Jahr_gleich_VZ(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = jahrGleichVZ({Voranmeldung, "UStVA_Jahr_gleich_VZ", "110085047"});
  regel.pruefe(ctl);
}

// The form itself fixes the fields, so container, name and number are all it takes.
void R_tamo_ustva_2017::regel_UStVA_Kz23_Begr_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = kz23MitBegruendung({Voranmeldung, "UStVA_Kz23_Begr_Gemeinsam", "11085137"});
  regel.pruefe(ctl);
}

// The nine pair rules from here on belong to Voranmeldung and differ in fields, name and number.
void R_tamo_ustva_2017::regel_UStVA_Kz35_36_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz35_36_Gemeinsam", "110085065"}, "Kz35", "Kz36");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz46_47_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz46_47_Gemeinsam", "110085066"}, "Kz46", "Kz47");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz52_53_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz52_53_Gemeinsam", "110085067"}, "Kz52", "Kz53");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz73_74_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz73_74_Gemeinsam", "110085068"}, "Kz73", "Kz74");
  regel.pruefe(ctl);
}

// The partner is not always the next number: Kz76 goes with Kz80, Kz95 with Kz98 and Kz94 with
// Kz96, so the pairs have to be listed and cannot be computed.
void R_tamo_ustva_2017::regel_UStVA_Kz76_80_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz76_80_Gemeinsam", "110085069"}, "Kz76", "Kz80");
  regel.pruefe(ctl);
}

// Rule numbers do not follow the order of the fields either: this pair has 110085073, while Kz84
// and Kz85 have 110085072.
void R_tamo_ustva_2017::regel_UStVA_Kz78_79_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz78_79_Gemeinsam", "110085073"}, "Kz78", "Kz79");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz84_85_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz84_85_Gemeinsam", "110085072"}, "Kz84", "Kz85");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz95_98_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz95_98_Gemeinsam", "110085070"}, "Kz95", "Kz98");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_UStVA_Kz94_96_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = nurGemeinsam({Voranmeldung, "UStVA_Kz94_96_Gemeinsam", "110085071"}, "Kz94", "Kz96");
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Df_Jahr_gleich_VZ(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = jahrGleichVZ({Dauerfristverlaengerung, "Df_Jahr_gleich_VZ", "110085130"});
  regel.pruefe(ctl);
}

// Shares the number 11085137 with the rules for Voranmeldung and Sondervorauszahlung, so a finding
// needs its container or rule name to be placed.
void R_tamo_ustva_2017::regel_Df_Kz23_Begr_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = kz23MitBegruendung({Dauerfristverlaengerung, "Df_Kz23_Begr_Gemeinsam", "11085137"});
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Svz_Jahr_gleich_VZ(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = jahrGleichVZ({Sondervorauszahlung, "Svz_Jahr_gleich_VZ", "110085131"});
  regel.pruefe(ctl);
}

void R_tamo_ustva_2017::regel_Svz_Kz23_Begr_Gemeinsam(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = kz23MitBegruendung({Sondervorauszahlung, "Svz_Kz23_Begr_Gemeinsam", "11085137"});
  regel.pruefe(ctl);
}

// Since the Regel is built once, the current date must not be fixed while building it, or a
// long-running process would keep judging by the day of the first call.
void R_tamo_ustva_2017::regel_UStVA_Zeitraum_Zukunft(RuntimeController& ctl, const Indizes&) {
  static const Regel regel =
      zeitraumInDerZukunft({Voranmeldung, "UStVA_Zeitraum_Zukunft", "11085134"},
                           "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht "
                           "für die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe.");
  regel.pruefe(ctl);
}

// By its text this concerns a period that has not ended, which is wider than one in the future: on
// 15 March, the period March has begun but is not over.
void R_tamo_ustva_2017::regel_UStVA_Zeitraum_nicht_beendet(RuntimeController& ctl, const Indizes&) {
  static const Regel regel = zeitraumNichtBeendet(
      {Voranmeldung, "UStVA_Zeitraum_nicht_beendet", "11085136"},
      "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.");
  regel.pruefe(ctl);
}

}  // namespace tamo_ustva_2017
