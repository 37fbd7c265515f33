#pragma once

#include <string>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "comp/tamooxa2/results/VerarbeitungsErgebnis.h"
#include "host/api/IVorgangsdaten.h"
#include "rules/results/IErgebnis.h"

namespace tamo::oxa2 {

/// Turns the findings of one validation run into records of the request's result, and counts them.
class OxaErgebnisAdapter final : public rules::IErgebnis {
 public:
  /// Block and result must outlive the adapter. With unique field names a record names its field without the path.
  OxaErgebnisAdapter(const iface::IVorgangsdaten* vorgangsdaten, const OXADaten* block, VerarbeitungsErgebnis* ergebnis,
                     bool feldnamenEindeutig);

  void addHinweis(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                  const std::string& text, int fehlerart, const rules::IdentifierMenge& /*felder1*/,
                  const rules::IdentifierMenge& /*felder2*/, const rules::IdentifierMenge& /*felder3*/) override {
    addHinweis(regelName, id, feld, {}, text, fehlerart);
  }
  void addFehler(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                 const std::string& text, int fehlerart, const rules::IdentifierMenge& /*felder1*/,
                 const rules::IdentifierMenge& /*felder2*/, const rules::IdentifierMenge& /*felder3*/) override {
    addFehler(regelName, id, feld, {}, text, fehlerart);
  }
  /// An error of neither of the two kinds is recorded, but not counted.
  int getAnzahlFehler(int fehlerart) const override;

  void addHinweis(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                  const std::string& unbenutzt, const std::string& text, int fehlerart);
  /// Drops the error "testIDNummer" when the request says so.
  void addFehler(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                 const std::string& unbenutzt, const std::string& text, int fehlerart);
  int getAnzahlHinweise() const { return anzahlHinweise_; }

 private:
  PruefMeldung erzeugeMeldung(const std::string& regelName, const std::string& id, const rules::IIdentifier& feld,
                              const std::string& text) const;

  bool feldnamenEindeutig_;
  bool ignoriereTestIDNummer_;
  const OXADaten* block_;
  VerarbeitungsErgebnis* ergebnis_;
  int anzahlHinweise_ = 0;
  int anzahlAuslassungsFehler_ = 0;
  int anzahlWertFehler_ = 0;
};

}  // namespace tamo::oxa2
