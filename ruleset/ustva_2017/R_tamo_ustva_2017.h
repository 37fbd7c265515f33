/*
 * Declares a member function for each rule and the private steps that lead to them. checkAll picks
 * an error, hint or combined run by mode, which goes from the root rules, where errors are wanted,
 * to the occurrences of Anmeldungssteuern and their rule groups; check goes by field instead. Both
 * reach the rules through the rule table, so a new rule needs a declaration here, a definition and
 * a table entry, without which neither run would call it.
 */
#pragma once

#include <vector>

#include "rules/engine/IValidatorIntern.h"

namespace tamo_ustva_2017 {

class Meta_tamo_ustva_2017;

/// The plausibility rules of UStVA 2017, and the order in which a run calls them.
class R_tamo_ustva_2017 final : public queltorules_30_0::IValidatorIntern {
 public:
  using RuntimeController = queltorules_30_0::RuntimeController;
  using ValidierungsModus = queltorules_30_0::ValidierungsModus;
  /// A rule finds its own indices; those of the caller are not read.
  using Regelfunktion = void(RuntimeController& ctl, const std::vector<int>& indizes);

  /// The meta model is not owned; std::invalid_argument for null.
  explicit R_tamo_ustva_2017(const Meta_tamo_ustva_2017* meta);

  // Empty because the rules build their own fixed parts on their first call.
  void init(RuntimeController& /*ctl*/) override {}
  /// Both throw std::runtime_error for a mode whose kind of rules is unknown.
  void checkAll(RuntimeController& ctl, const ValidierungsModus& modus) override;
  // Runs the rules attached to the given fields, without walking the occurrences of the root.
  void check(RuntimeController& ctl, const ValidierungsModus& modus,
             const queltorules_30_0::RelevanteFelder& relevanteFelder) override;

  // Regelfunktion is a function type, so each of these lines declares a member function; its
  // definition has to spell out the parameters.
  Regelfunktion regel_Erstellungsdatum_Pflichtfeld;
  Regelfunktion regel_Name_Pflichtfeld;
  Regelfunktion regel_Strasse_Pflichtfeld;
  Regelfunktion regel_PLZ_Pflichtfeld;
  Regelfunktion regel_Ort_Pflichtfeld;
  Regelfunktion regel_UStVA_Df_oder_Svz;
  Regelfunktion regel_UStVA_Laenge_Kz09;
  Regelfunktion regel_Df_Kz09_Laenge;
  Regelfunktion regel_Svz_Kz09_Laenge;
  Regelfunktion regel_UStVA_Zeitraum_Pflichtfeld;
  Regelfunktion regel_UStVA_Jahr_Pflichtfeld;
  Regelfunktion regel_UStVA_Jahr_gleich_VZ;
  Regelfunktion regel_UStVA_Steuernummer_Pflichtfeld;
  Regelfunktion regel_UStVA_Kz09_Pflichtfeld;
  Regelfunktion regel_UStVA_Kz23_Begr_Gemeinsam;
  Regelfunktion regel_UStVA_Kz35_36_Gemeinsam;
  Regelfunktion regel_UStVA_Kz46_47_Gemeinsam;
  Regelfunktion regel_UStVA_Kz52_53_Gemeinsam;
  Regelfunktion regel_UStVA_Kz73_74_Gemeinsam;
  Regelfunktion regel_UStVA_Kz76_80_Gemeinsam;
  Regelfunktion regel_UStVA_Kz78_79_Gemeinsam;
  Regelfunktion regel_UStVA_Kz83_Gesamtsaldo_Pflichtfeld;
  Regelfunktion regel_UStVA_Kz84_85_Gemeinsam;
  Regelfunktion regel_UStVA_Kz95_98_Gemeinsam;
  Regelfunktion regel_UStVA_Kz94_96_Gemeinsam;
  // The suffixes _0 and _1 keep two functions apart whose rules carry the same name,
  // Steuernummer_Pflichtfeld: _0 belongs to Dauerfristverlaengerung, _1 to Sondervorauszahlung.
  Regelfunktion regel_Steuernummer_Pflichtfeld_0;
  Regelfunktion regel_Df_Kz09_Pflichtfeld;
  Regelfunktion regel_Df_Jahr_gleich_VZ;
  Regelfunktion regel_Df_Jahr_Pflichtfeld;
  Regelfunktion regel_Df_Kz23_Begr_Gemeinsam;
  Regelfunktion regel_Steuernummer_Pflichtfeld_1;
  Regelfunktion regel_Svz_Kz09_Pflichtfeld;
  Regelfunktion regel_Svz_Kz38_Pflichtfeld;
  Regelfunktion regel_Svz_Jahr_gleich_VZ;
  Regelfunktion regel_Svz_Jahr_Pflichtfeld;
  Regelfunktion regel_Svz_Kz23_Begr_Gemeinsam;
  Regelfunktion regel_UStVA_Zeitraum_Zukunft;
  Regelfunktion regel_UStVA_Zeitraum_nicht_beendet;

 private:
  using Walker = void (R_tamo_ustva_2017::*)(RuntimeController&, const std::vector<int>&);

  void checkAllFehler(RuntimeController& ctl);
  void checkAllHinweise(RuntimeController& ctl);
  void checkAllAlle(RuntimeController& ctl);

  void pruefeWurzelFehler(RuntimeController& ctl);
  /// The same rules: no hint concerns the document as a whole.
  void pruefeWurzelAlle(RuntimeController& ctl) { pruefeWurzelFehler(ctl); }

  void durchlaufeAnmeldungssteuernFehler(RuntimeController& ctl);
  void durchlaufeAnmeldungssteuernHinweise(RuntimeController& ctl);
  void durchlaufeAnmeldungssteuernAlle(RuntimeController& ctl);
  // The one loop behind the three walks above; jeVorkommen is called once for each occurrence that
  // is present.
  void durchlaufeAnmeldungssteuern(RuntimeController& ctl, Walker jeVorkommen);

  void pruefeAnmeldungssteuernFehler(RuntimeController& ctl, const std::vector<int>& indizes);
  void pruefeAnmeldungssteuernHinweise(RuntimeController& ctl, const std::vector<int>& indizes);
  void pruefeAnmeldungssteuernAlle(RuntimeController& ctl, const std::vector<int>& indizes);

  // Not null after construction, and has to outlive this object; check uses it to turn field names
  // into numbers.
  const Meta_tamo_ustva_2017* meta_;
};

}  // namespace tamo_ustva_2017
