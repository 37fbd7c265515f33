#pragma once

#include <limits>
#include <string>
#include <vector>

namespace tamo::oxa2 {

/// One error or hint.
struct PruefMeldung {
  std::string nutzdatenticket;
  std::string feldidentifikator;
  std::string mehrfachzeilenindex;
  std::string lfdNrVordruck;
  std::string untersachbereich;
  std::string privateKennnummer;
  std::string regelName;
  std::string fachlicheId;
  std::string text;

  bool operator==(const PruefMeldung&) const = default;
};

/// The errors and hints of one request, each in the order in which they were found.
class VerarbeitungsErgebnis {
 public:
  void addFehler(PruefMeldung meldung);
  void addHinweis(PruefMeldung meldung);
  /// An error that concerns no particular field.
  void addFehlerMeldung(const std::string& nutzdatenticket, int fachlicheFehlerId, const std::string& text);

  /// From now on a record is dropped when so many of its kind are there. Without a call all are kept.
  void begrenze(unsigned maxFehler, unsigned maxHinweise);
  bool hatPlatzFuerFehler() const { return fehler_.size() < maxFehler_; }
  bool hatPlatzFuerHinweis() const { return hinweise_.size() < maxHinweise_; }

  unsigned getAnzahlFehler() const { return static_cast<unsigned>(fehler_.size()); }
  unsigned getAnzahlHinweise() const { return static_cast<unsigned>(hinweise_.size()); }
  /// Both throw std::out_of_range past the end.
  const PruefMeldung& getFehler(unsigned index) const;
  const PruefMeldung& getHinweis(unsigned index) const;

  const std::string& getTelenummer() const { return telenummer_; }
  const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
  void setTelenummer(const std::string& telenummer) { telenummer_ = telenummer; }
  void setOrdnungsbegriff(const std::string& ordnungsbegriff) { ordnungsbegriff_ = ordnungsbegriff; }

 private:
  std::vector<PruefMeldung> fehler_;
  std::vector<PruefMeldung> hinweise_;
  unsigned maxFehler_ = std::numeric_limits<unsigned>::max();
  unsigned maxHinweise_ = std::numeric_limits<unsigned>::max();
  std::string telenummer_;
  std::string ordnungsbegriff_;
};

}  // namespace tamo::oxa2
