#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/engine/CheckCommand.h"
#include "rules/engine/MainValidatorController.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/values/DatenImpl.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {

using Texte = std::vector<std::string>;

/// A validation run over the invented data kind, whose rules are one function of the test.
class Lauf : public testing::Test, private IValidatorIntern {
 protected:
  using Regeln = std::function<void(MainValidatorController&)>;

  struct Wert {
    const char* name;
    std::vector<int> indizes;
    std::string text;
    int usb = KeinUntersachbereich;
  };

  /// Keeps the sets of the last error, too.
  struct Ergebnis : ErgebnisFacade {
    void addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld, const std::string& text,
                   int fehlerart, const IdentifierMenge& alle, const IdentifierMenge& weitere,
                   const IdentifierMenge& ohneInstanz) override;

    std::vector<IdentifierImpl> beteiligt;
    std::vector<IdentifierImpl> nichtGefunden;
  };

  /// Switches to a data kind whose sub-areas have no index field, whose Posten have the enumeration Art as their index
  /// field, whose Anlage has Titel as its own, and which has the further fields /Bericht/IdNr and /Anlage/Zeile/Frist.
  void nimmVariante();
  /// Switches to a data kind with the further field /Anlage/Zeile/Nummer, whose unique name is Nummer_2. It numbers
  /// the sub-areas in place of /Anlage/Nummer.
  void nimmVarianteMitGleichenNamen();
  /// Switches to the same fields and rules under another data-kind record.
  void nimmKopf(const MetaDatenartDef& kopf) { datenart_ = testdatenart::erzeuge(kopf); }

  /// Replaces the data. A unique name is stored as its path, anything else as it stands.
  void setze(const std::vector<Wert>& werte);
  /// Both start with an empty sink and an empty log, and answer whether the rules were run.
  bool pruefeAlles(const Regeln& regeln = nullptr);
  bool pruefeTeil(const std::vector<IdentifierImpl>& felder, const Regeln& regeln = nullptr);
  /// Fail the test unless the rules are run.
  void inRegel(const Regeln& regeln) { EXPECT_TRUE(pruefeAlles(regeln)); }
  void inTeilregel(const std::vector<IdentifierImpl>& felder, const Regeln& regeln) {
    EXPECT_TRUE(pruefeTeil(felder, regeln));
  }

  Texte ids() const;
  const IMetaDataValidierung* meta() const { return datenart_->getMetaDataValidierung(); }

  DatenImpl daten;
  ValidierungsModus modus;
  Applikationsbedingungen bedingungen;
  Ergebnis ergebnis;
  RecordingLogger logger;
  Texte aufrufe;
  RelevanteFelder relevanteFelder;

 private:
  void nimmDatenart(const MetaFeldDef* const* felder, const MetaContainerDef* container);
  void beginne(const Regeln& regeln);
  void init(RuntimeController& /*controller*/) override { aufrufe.emplace_back("init"); }
  void checkAll(RuntimeController& controller, const ValidierungsModus& /*modus*/) override;
  void check(RuntimeController& controller, const ValidierungsModus& /*modus*/, const RelevanteFelder& felder) override;

  std::unique_ptr<MetaDatenartVZApp> datenart_ = testdatenart::erzeuge();
  Regeln regeln_;
};

/// "3/2", then "+" when it can grow and "-" when it can shrink; "?" when it is not relevant.
std::string kurz(const OXARationalNumber& zahl);

}  // namespace queltorules_30_0
