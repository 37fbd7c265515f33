/*
 * Compares the values of field lists and table rows for the rules: duplicates, membership of one
 * list in another, and gaps between rows. Values are first brought into a comparable text form, so
 * that sets and vectors of strings can do the matching. List checks read their values through
 * leser_, while the row check builds a Tabelle and reads row by row through the controller. Where
 * empty or unusable values could still change a positive answer, several checks return
 * WahrSolangeOffen instead of Wahr.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "rules/engine/MetaAbfragen.h"
#include "rules/engine/RuntimeController.h"
#include "rules/engine/context/ValidierungsKontext.h"

namespace queltorules_30_0 {
namespace {

// Serves both as a position in a Kombination and as a dimension of an IndexBereich, so the two
// must count alike.
constexpr std::size_t kZeilenPosition = 2;
constexpr std::size_t kErsteZeichen = 4;

bool fehlt(const std::string& wert) { return wert.empty(); }

// The first field decides for the whole list. An empty list counts as text.
bool beginntMitZahlFeld(const IMetaDataValidierung& meta, const FeldListe& liste) {
  return !liste.empty() && istZahlFeld(meta, liste.front().getName());
}

/// A text that is the same for equal values. A number too large for a fraction stands for itself.
std::string vergleichsform(std::string_view wert, bool alsZahl) {
  if (!alsZahl || wert.empty()) return std::string(wert);
  const RationalNumber zahl(wert);
  if (zahl.istUngueltig()) return std::string(wert);
  // Zero gets one fixed text, whatever its denominator.
  return zahl.getZaehler() == 0 ? "0" : zahl.toBruchText();
}

/// How the given values of one list occur among those of another.
struct Abgleich {
  bool einerEnthalten = false;
  bool einerFehlt = false;
  bool vorratOffen = false;
  bool gesuchtOffen = false;
};

Abgleich gleicheAb(const WertLeser& leser, const IMetaDataValidierung& meta, const Kombination& kombination,
                   const FeldListe& vorratListe, const FeldListe& gesuchtListe) {
  // Both lists must start with a number field. Otherwise one side would be turned into fractions
  // and the other left as plain text, and equal values would not meet.
  const bool alsZahl = beginntMitZahlFeld(meta, vorratListe) && beginntMitZahlFeld(meta, gesuchtListe);
  const Auszug vorrat = leser.lies(kombination, vorratListe);
  const Auszug gesucht = leser.lies(kombination, gesuchtListe);
  std::set<std::string> bekannt;
  for (const auto& wert : vorrat.angegeben) bekannt.insert(vergleichsform(wert.text, alsZahl));

  Abgleich abgleich{.vorratOffen = vorrat.hatLeere || vorrat.hatNichtAuswertbare,
                    .gesuchtOffen = gesucht.hatLeere || gesucht.hatNichtAuswertbare};
  // Both flags can end up set: with 1 and 2 in the Vorrat, the sought values 2 and 3 set
  // einerEnthalten and einerFehlt.
  for (const auto& wert : gesucht.angegeben) {
    (bekannt.contains(vergleichsform(wert.text, alsZahl)) ? abgleich.einerEnthalten : abgleich.einerFehlt) = true;
  }
  return abgleich;
}

/// The columns of a table, and the positions of a combination that tell its rows apart.
class Tabelle {
 public:
  // The list must not be empty, since its first field supplies the range of rows. A dimension
  // tells rows apart if its range spans more than one index.
  Tabelle(const FeldListe& liste, const Kombination& kombination) : zeilen_(liste.front().getBereich(kombination)) {
    for (const auto& ausdruck : liste) spalten_.emplace_back(ausdruck, kombination);
    for (std::size_t d = 0; d < zeilen_.getAnzahlDimensionen(); ++d) {
      if (zeilen_.getVon()[d] < zeilen_.getBis()[d]) zeilenPositionen_.push_back(d);
    }
    // If the first field names a single cell, its row position is opened to every row from 1 on.
    // The upper end is then the largest int, so a caller has to narrow the range before walking
    // through it.
    if (zeilenPositionen_.empty()) {
      zeilenPositionen_.push_back(kZeilenPosition);
      zeilen_.setVon(kZeilenPosition, 1);
      zeilen_.setBis(kZeilenPosition, std::numeric_limits<int>::max());
    }
  }

  const IndexBereich& getZeilen() const { return zeilen_; }

  bool istDieselbeZeile(const Kombination& a, const Kombination& b) const {
    return std::ranges::all_of(zeilenPositionen_, [&](std::size_t d) { return a.at(d) == b.at(d); });
  }

  /// The comparable form of each column's value; nothing when one of them is unusable.
  std::optional<std::vector<std::string>> lies(const Kombination& zeile, const RuntimeController& controller,
                                               const IMetaDataValidierung& meta) const {
    std::vector<std::string> werte;
    for (const auto& spalte : spalten_) {
      // Each column starts from its own lower bound and takes over only the row positions, so
      // indices that are fixed for that column stay as they are.
      Kombination stelle = spalte.getBereich().getVon();
      for (const std::size_t d : zeilenPositionen_) stelle.at(d) = zeile.at(d);
      const OXAString text = controller.getString(spalte.getIdentifier(stelle));
      if (text.istNichtPruefungsrelevant()) return std::nullopt;
      werte.push_back(vergleichsform(text.getWert(), istZahlFeld(meta, spalte.getName())));
    }
    return werte;
  }

 private:
  IndexBereich zeilen_;
  std::vector<FeldReferenz> spalten_;
  std::vector<std::size_t> zeilenPositionen_;
};

}  // namespace

Wahrheit RuntimeController::istWertDoppelt(const Kombination& kombination, const FeldListe& liste) const {
  const bool alsZahl = beginntMitZahlFeld(*meta_, liste);
  std::set<std::string> bekannt;
  // insert reports false in second for a value that is already known, and any_of stops there. Only
  // given values are compared, so two empty fields are no duplicate.
  return wenn(std::ranges::any_of(leser_.lies(kombination, liste).angegeben, [&](const Auszug::Wert& wert) {
    return !bekannt.insert(vergleichsform(wert.text, alsZahl)).second;
  }));
}

Wahrheit RuntimeController::sindWerteEnthalten(const Kombination& kombination, const FeldListe& vorrat,
                                               const FeldListe& gesucht) const {
  const Abgleich abgleich = gleicheAb(leser_, *meta_, kombination, vorrat, gesucht);
  // Also holds when no sought value is given, as then none is missing. An open value on either
  // side can still change the outcome.
  return wenn(!abgleich.einerFehlt, abgleich.vorratOffen || abgleich.gesuchtOffen ? WahrSolangeOffen : Wahr);
}

Wahrheit RuntimeController::istEinWertEnthalten(const Kombination& kombination, const FeldListe& vorrat,
                                                const FeldListe& gesucht) const {
  // Needs no open variant, because further values cannot undo a match that was found.
  return wenn(gleicheAb(leser_, *meta_, kombination, vorrat, gesucht).einerEnthalten);
}

Wahrheit RuntimeController::istEinWertNichtEnthalten(const Kombination& kombination, const FeldListe& vorrat,
                                                     const FeldListe& gesucht) const {
  const Abgleich abgleich = gleicheAb(leser_, *meta_, kombination, vorrat, gesucht);
  // Only an open Vorrat matters: a value added there could match the missing one, whereas another
  // sought value could not.
  return wenn(abgleich.einerFehlt, abgleich.vorratOffen ? WahrSolangeOffen : Wahr);
}

// Takes the first two values that are not empty, so a later field moves up when an earlier one is
// blank. "12345" followed by "1234" gives Falsch, followed by "1235" it is reported. A second
// value longer than four characters is reported too.
Wahrheit RuntimeController::vergleicheErsteZeichen(const Kombination& kombination, const FeldListe& liste) const {
  std::vector<std::string> werte;
  for (const auto& referenz : liste) {
    const OXAString text = getString(kombination, referenz);
    if (!text.getWert().empty()) werte.push_back(text.getWert());
  }
  return wenn(werte.size() >= 2 && werte[1] != werte[0].substr(0, kErsteZeichen));
}

Wahrheit RuntimeController::zeilenNichtAufsteigend(const Kombination& kombination, const FeldListe& liste) const {
  const int zeile = kombination.at(kZeilenPosition);
  // Row 1 has no predecessor, and an empty row breaks no order. A filled row 3 is reported if row
  // 2 is empty.
  if (zeile <= 1 || istAngegeben(kombination, liste) == Falsch) return Falsch;
  return istLeer({kombination[0], kombination[1], zeile - 1}, liste);
}

Wahrheit RuntimeController::istZeileDoppelt(const Kombination& kombination, const FeldListe& liste) const {
  if (liste.empty()) return Falsch;
  const Tabelle tabelle(liste, kombination);
  const auto werte = tabelle.lies(kombination, *this, *meta_);
  // A row that is unusable or wholly empty cannot be a duplicate.
  if (!werte || std::ranges::all_of(*werte, fehlt)) return Falsch;

  // Only a row with values can be the same, so the data bound the search in a partial run too.
  IndexBereich zeilen = tabelle.getZeilen();
  kontext_->getGrenzen().begrenze(zeilen, zeilen.getAnzahlDimensionen() - 1, {});
  leser_.filtere(zeilen);
  for (auto andere = zeilen.begin(); andere.hatNaechsten();) {
    const Kombination zeile = andere.naechster();
    // The row itself lies in the searched range and must be skipped, or it would match itself. An
    // unusable row yields nothing and so never equals werte, which is known to hold values here.
    if (!tabelle.istDieselbeZeile(zeile, kombination) && tabelle.lies(zeile, *this, *meta_) == werte) {
      // Empty cells took part in the match, so a value entered later may still make the rows
      // differ.
      return std::ranges::any_of(*werte, fehlt) ? WahrSolangeOffen : Wahr;
    }
  }
  return Falsch;
}

Wahrheit RuntimeController::sindZeilenLueckenlos(const Kombination& kombination, const FeldListe& liste) const {
  const Auszug auszug = leser_.lies(kombination, liste);
  if (auszug.hatNichtAuswertbare) return Falsch;
  std::set<int> zeilen;
  // The second index of a field is its row. Several columns of one row count once, so rows {1, 2,
  // 3} give 3 against 3, while {1, 3} gives 3 against 2. The field needs at least two indices,
  // otherwise at throws.
  for (const auto& wert : auszug.angegeben) zeilen.insert(wert.feld.getIndizes().at(1));
  return wenn(!zeilen.empty() && *zeilen.rbegin() == std::ssize(zeilen), WahrSolangeOffen);
}

}  // namespace queltorules_30_0
