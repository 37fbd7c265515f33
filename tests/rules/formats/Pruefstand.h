/*
 * Builds a format definition from its Def record and runs checks and conversions on it in a
 * context made of test parts. A test may change format, rilo and unterdrueckt between calls, since
 * they are read anew by each check. A check fills a fresh result and turns its one finding into a
 * string that can be compared whole.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "rules/formats/DarstellungsFormat.h"
#include "rules/formats/FormatDefs.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/formats/errors/Formatfehler.h"
#include "rules/results/ErgebnisFacade.h"
#include "rules/results/ValidationLogger.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/Text.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/datenart/TestDatenart.h"

namespace queltorules_30_0 {

using Einstellungen = std::initializer_list<std::pair<const char*, const char*>>;

inline DarstellungsInformation information(Einstellungen einstellungen) {
  DarstellungsInformation information;
  for (const auto& [schluessel, wert] : einstellungen) information.setWert(schluessel, wert);
  return information;
}

/// For a data kind of 2016 with the decimal comma.
inline DarstellungsFormat darstellung(Einstellungen einstellungen = {}) {
  return {',', information(einstellungen), 2016};
}

/// Dates like "31.12.2017", ranges joined by "/".
inline DarstellungsFormat deutschesDatum(const char* nullenOptional = "n") {
  return darstellung({{"DatumReihenfolge", "TMJ"},
                      {"DatumTrenner", "."},
                      {"DatumBereichTrenner", "/"},
                      {"DatumNullenOptional", nullenOptional}});
}

/// A format definition with everything around it that a check needs. Messages name the field "F".
class Pruefstand {
 public:
  // Tests pass temporaries, so def is gone once the declaration ends. A definition must take what
  // it needs from the record while it is being created and not keep the pointer.
  template <typename Def>
  explicit Pruefstand(const Def& def) : definition_(erzeugeFormatDefinition(Def::kFormatArt, &def)) {}

  const IFormatDefinition* operator->() const { return definition_.get(); }

  /// The one finding as "key: message"; empty for a valid value.
  std::string pruefe(const std::string& wert) {
    ErgebnisFacade ergebnis;
    ValidationLogger validationLogger(&logger);
    const IdentifierImpl feld("F", {1}, KeinUntersachbereich);
    FormatPruefKontext kontext(wert, &feld, &ergebnis, unterdrueckt, &format, nullptr, &validationLogger, &daten_,
                               rilo);
    antwort = definition_->validiere(kontext, &meta());

    const auto eintraege = ergebnis.getEintraege();
    // Makes every check also assert that a wrong value yields exactly one finding, and a valid or
    // suppressed one none.
    EXPECT_EQ(eintraege.size(), antwort == FormatGueltig || unterdrueckt ? 0U : 1U) << wert;
    if (eintraege.empty()) return {};
    EXPECT_EQ(eintraege[0].regel, "formalePruefung");
    EXPECT_EQ(eintraege[0].art, ErgebnisFacade::Fehler);
    EXPECT_EQ(eintraege[0].fehlerart, 1);
    EXPECT_EQ(eintraege[0].feld, feld);
    return eintraege[0].id + ": " + eintraege[0].fehlerText;
  }

  // Cuts at the first colon, so "stringZuKurz: Das Feld" gives "stringZuKurz"; a valid value gives
  // an empty string.
  std::string schluessel(const std::string& wert) { return split(pruefe(wert), ':')[0]; }

  // The third argument sets the direction: true goes from the internal value to the caller's form,
  // false back again.
  std::string zeige(const std::string& wert) const { return definition_->convert(wert, format, true, nullptr); }
  std::string lies(const std::string& wert) const { return definition_->convert(wert, format, false, nullptr); }

  template <typename T>
  T parameter(const char* schluessel) const {
    // The type must match the stored one exactly; an int asked for as long, or a missing value,
    // throws bad_any_cast.
    return boost::any_cast<T>(definition_->getWert(schluessel));
  }

  static const IMetaDataValidierung& meta() {
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // across tests.
    static const auto datenart = testdatenart::erzeuge();
    return *datenart->getMetaDataValidierung();
  }

  DarstellungsFormat format = darstellung();
  bool rilo = false;
  bool unterdrueckt = false;
  int antwort = -1;
  RecordingLogger logger;

 private:
  struct Daten : DatenImpl {
    std::string getXPath(const IIdentifier& feld) const override { return feld.getName(); }
  };

  std::unique_ptr<IFormatDefinition> definition_;
  Daten daten_;
};

}  // namespace queltorules_30_0
