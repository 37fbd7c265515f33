/*
 * Ties each rule's name to the member that runs it, to a group and to a field number, and calls a
 * rule through its row while taking the time. A caller gets the rows from regeltabelle, can select
 * by group or field, and passes the rule object, the controller and the indices to fuehreAus. The
 * rows hold no rule object, so they serve different instances alike. Row order is part of the
 * behaviour, since findings follow it.
 */
#include "ruleset/ustva_2017/regeln/Regeltabelle.h"

#include "rules/engine/RuntimeController.h"
#include "ruleset/ustva_2017/Felder.h"

namespace tamo_ustva_2017 {

// The rule is taken from the object passed in, through the member pointer of the row. If it
// throws, the exception leaves before a duration is logged.
void Regeleintrag::fuehreAus(R_tamo_ustva_2017& regeln, queltorules_30_0::RuntimeController& ctl,
                             const std::vector<int>& indizes) const {
  const auto start = ctl.startZeitmessung();
  (regeln.*funktion)(ctl, indizes);
  // Only the first index goes into the trace: {3, 1} logs 3. An empty vector has no front to read,
  // so it logs 0.
  ctl.logDauer(name, indizes.empty() ? 0 : indizes.front(), start);
}

// Supplies the first two members of a row from one word: Name_Pflichtfeld becomes that text and a
// pointer to regel_Name_Pflichtfeld. The logged name and the called rule cannot drift apart, and a
// misspelt rule does not compile. This relies on name and funktion standing first, in this order,
// in Regeleintrag.
#define TAMO_REGEL(name) #name, &R_tamo_ustva_2017::regel_##name

std::span<const Regeleintrag> regeltabelle() {
  using enum Container;
  using enum Regelgruppe;
  // Filled on the first call, so the field lookups run once. The rows stand by group, root errors
  // before errors before hints; a new row belongs where its finding should appear. A row has room
  // for one field, so a rule on two fields is filed under one of them: UStVA_Kz35_36_Gemeinsam
  // under Kz35.
  static const Regeleintrag tabelle[] = {
      {TAMO_REGEL(Erstellungsdatum_Pflichtfeld), Wurzelfehler, findeFeld(Anmeldungssteuern, "Erstellungsdatum").nummer},
      {TAMO_REGEL(Name_Pflichtfeld), Wurzelfehler, findeFeld(DatenLieferant, "Name").nummer},
      {TAMO_REGEL(Strasse_Pflichtfeld), Wurzelfehler, findeFeld(DatenLieferant, "Strasse").nummer},
      {TAMO_REGEL(PLZ_Pflichtfeld), Wurzelfehler, findeFeld(DatenLieferant, "PLZ").nummer},
      {TAMO_REGEL(Ort_Pflichtfeld), Wurzelfehler, findeFeld(DatenLieferant, "Ort").nummer},
      {TAMO_REGEL(UStVA_Df_oder_Svz), Wurzelfehler, findeFeld(Dauerfristverlaengerung, "Steuernummer").nummer},
      {TAMO_REGEL(UStVA_Laenge_Kz09), Fehler, findeFeld(Voranmeldung, "Kz09").nummer},
      {TAMO_REGEL(Df_Kz09_Laenge), Fehler, findeFeld(Dauerfristverlaengerung, "Kz09").nummer},
      {TAMO_REGEL(Svz_Kz09_Laenge), Fehler, findeFeld(Sondervorauszahlung, "Kz09").nummer},
      {TAMO_REGEL(UStVA_Zeitraum_Pflichtfeld), Fehler, findeFeld(Voranmeldung, "Zeitraum").nummer},
      {TAMO_REGEL(UStVA_Jahr_Pflichtfeld), Fehler, findeFeld(Voranmeldung, "Jahr").nummer},
      {TAMO_REGEL(UStVA_Jahr_gleich_VZ), Fehler, findeFeld(Voranmeldung, "Jahr").nummer},
      {TAMO_REGEL(UStVA_Steuernummer_Pflichtfeld), Fehler, findeFeld(Voranmeldung, "Steuernummer").nummer},
      {TAMO_REGEL(UStVA_Kz09_Pflichtfeld), Fehler, findeFeld(Voranmeldung, "Kz09").nummer},
      {TAMO_REGEL(UStVA_Kz23_Begr_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz23").nummer},
      {TAMO_REGEL(UStVA_Kz35_36_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz35").nummer},
      {TAMO_REGEL(UStVA_Kz46_47_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz46").nummer},
      {TAMO_REGEL(UStVA_Kz52_53_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz52").nummer},
      {TAMO_REGEL(UStVA_Kz73_74_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz73").nummer},
      {TAMO_REGEL(UStVA_Kz76_80_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz76").nummer},
      {TAMO_REGEL(UStVA_Kz78_79_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz78").nummer},
      {TAMO_REGEL(UStVA_Kz83_Gesamtsaldo_Pflichtfeld), Fehler, findeFeld(Voranmeldung, "Kz83").nummer},
      {TAMO_REGEL(UStVA_Kz84_85_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz84").nummer},
      {TAMO_REGEL(UStVA_Kz95_98_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz95").nummer},
      {TAMO_REGEL(UStVA_Kz94_96_Gemeinsam), Fehler, findeFeld(Voranmeldung, "Kz94").nummer},
      {TAMO_REGEL(Steuernummer_Pflichtfeld_0), Fehler, findeFeld(Dauerfristverlaengerung, "Steuernummer").nummer},
      {TAMO_REGEL(Df_Kz09_Pflichtfeld), Fehler, findeFeld(Dauerfristverlaengerung, "Kz09").nummer},
      {TAMO_REGEL(Df_Jahr_gleich_VZ), Fehler, findeFeld(Dauerfristverlaengerung, "Jahr").nummer},
      {TAMO_REGEL(Df_Jahr_Pflichtfeld), Fehler, findeFeld(Dauerfristverlaengerung, "Jahr").nummer},
      {TAMO_REGEL(Df_Kz23_Begr_Gemeinsam), Fehler, findeFeld(Dauerfristverlaengerung, "Kz23").nummer},
      {TAMO_REGEL(Steuernummer_Pflichtfeld_1), Fehler, findeFeld(Sondervorauszahlung, "Steuernummer").nummer},
      {TAMO_REGEL(Svz_Kz09_Pflichtfeld), Fehler, findeFeld(Sondervorauszahlung, "Kz09").nummer},
      {TAMO_REGEL(Svz_Kz38_Pflichtfeld), Fehler, findeFeld(Sondervorauszahlung, "Kz38").nummer},
      {TAMO_REGEL(Svz_Jahr_gleich_VZ), Fehler, findeFeld(Sondervorauszahlung, "Jahr").nummer},
      {TAMO_REGEL(Svz_Jahr_Pflichtfeld), Fehler, findeFeld(Sondervorauszahlung, "Jahr").nummer},
      {TAMO_REGEL(Svz_Kz23_Begr_Gemeinsam), Fehler, findeFeld(Sondervorauszahlung, "Kz23").nummer},
      {TAMO_REGEL(UStVA_Zeitraum_Zukunft), Hinweis, findeFeld(Voranmeldung, "Zeitraum").nummer},
      {TAMO_REGEL(UStVA_Zeitraum_nicht_beendet), Hinweis, findeFeld(Voranmeldung, "Zeitraum").nummer},
  };
  // The span points into the array without copying it; this is valid after the return because the
  // array is static.
  return tabelle;
}

}  // namespace tamo_ustva_2017
