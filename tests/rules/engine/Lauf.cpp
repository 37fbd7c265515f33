/*
 * Puts the fixture in the place of a validator, so that a test can supply the rules as a function.
 * pruefeAlles and pruefeTeil clear the traces of the previous run and hand the fixture to
 * CheckCommand, which calls back checkAll or check. These note the call and pass the controller to
 * the stored function. Errors, log lines and calls then stay in the members for the test to
 * inspect. The nimm functions swap the data kind and have to come before setze, which translates
 * names with the current one.
 */
#include "tests/rules/engine/Lauf.h"

#include "rules/formats/FormatDefs.h"

namespace queltorules_30_0 {
namespace {

// The field tables keep the addresses of these formats, so they need static storage. The null
// pointer ends the list of enumeration values.
constexpr FormatVordefiniertDef kIdNr = {11, 11, "IDNr"};
constexpr const char* kArten[] = {"a", "b", nullptr};
constexpr FormatEnumerationDef kArt = {"", kArten};
constexpr FormatDatumBereichDef kFrist = {.format = "dd.MM.", .vorgabeTrenner = "-", .jahreswechsel = 1};

template <typename Format>
MetaFeldDef feldzeile(int nummer, const char* name, const char* pfad, const Format& format) {
  MetaFeldDef zeile = {};
  zeile.nummer = nummer;
  zeile.uniqueName = name;
  zeile.pfad = pfad;
  // The kind comes from the same type as the pointer below it, so the two cannot disagree. The
  // format must outlive the row; a temporary would leave a dangling pointer.
  zeile.formatArt = Format::kFormatArt;
  zeile.formatDaten = &format;
  return zeile;
}

// The set holds only pointers to identifiers. The copies remain usable after the run, when the
// identifiers themselves may be gone.
std::vector<IdentifierImpl> kopie(const IdentifierMenge& menge) {
  std::vector<IdentifierImpl> felder;
  for (const IIdentifier* feld : menge) felder.emplace_back(*feld);
  return felder;
}

}  // namespace

void Lauf::Ergebnis::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                               const std::string& text, int fehlerart, const IdentifierMenge& alle,
                               const IdentifierMenge& weitere, const IdentifierMenge& ohneInstanz) {
  ErgebnisFacade::addFehler(regel, id, feld, text, fehlerart, alle, weitere, ohneInstanz);
  // A filled second set fails the test but does not stop it, so the other sets are still recorded.
  EXPECT_TRUE(weitere.empty());
  beteiligt = kopie(alle);
  nichtGefunden = kopie(ohneInstanz);
}

void Lauf::nimmVariante() {
  // The tables are static because the data kind receives pointers to them and outlives this call.
  // An empty row closes a table, and a null pointer closes the list of tables, whose first two are
  // shared with the standard data kind.
  static const MetaFeldDef kWeitere[] = {feldzeile(100, "IdNr", "/Bericht/IdNr", kIdNr),
                                         feldzeile(101, "Art", "/Bericht/Posten/Art", kArt),
                                         feldzeile(102, "Frist", "/Anlage/Zeile/Frist", kFrist),
                                         {}};
  static const MetaFeldDef* const kFelder[] = {testdatenart::kFelder[0], testdatenart::kFelder[1], kWeitere, nullptr};
  static const MetaContainerDef kContainer[] = {{.pfad = "/Bericht"},
                                                {.pfad = "/Bericht/Posten", .maxIndex = 5, .indexFelder = "Art"},
                                                {.pfad = "/Bericht/Posten/Teil", .maxIndex = 3},
                                                {.pfad = "/Anlage", .maxIndex = 3, .indexFelder = "Titel", .maxUSB = 9},
                                                {.pfad = "/Anlage/Zeile", .maxIndex = 200},
                                                {}};
  nimmDatenart(kFelder, kContainer);
}

void Lauf::nimmVarianteMitGleichenNamen() {
  static constexpr const char* kNummern[] = {"7", nullptr};
  static constexpr FormatEnumerationDef kNummer = {"", kNummern};
  // The unique name differs from the path: setze takes "Nummer_2" and stores /Anlage/Zeile/Nummer.
  // The container below refers to the index field by that path.
  static const MetaFeldDef kWeitere[] = {feldzeile(100, "Nummer_2", "/Anlage/Zeile/Nummer", kNummer), {}};
  static const MetaFeldDef* const kFelder[] = {testdatenart::kFelder[0], testdatenart::kFelder[1], kWeitere, nullptr};
  static const MetaContainerDef kContainer[] = {
      {.pfad = "/Bericht"},
      {.pfad = "/Bericht/Posten"},
      {.pfad = "/Bericht/Posten/Teil"},
      {.pfad = "/Anlage", .maxUSB = 4, .usbIndexFeld = "/Anlage/Zeile/Nummer"},
      {.pfad = "/Anlage/Zeile"},
      {}};
  nimmDatenart(kFelder, kContainer);
}

void Lauf::nimmDatenart(const MetaFeldDef* const* felder, const MetaContainerDef* container) {
  // The character set is copied before the assignment below destroys the old data kind, and is
  // then carried over to the new one. Call meta() again afterwards instead of keeping an earlier
  // pointer.
  const std::vector<bool> zeichensatz = meta()->getZeichensatz();
  datenart_ = std::make_unique<MetaDatenartVZApp>(testdatenart::kDatenart, felder, testdatenart::kRegeln, container);
  datenart_->getMetaDataValidierung()->setZeichensatz(zeichensatz);
}

void Lauf::setze(const std::vector<Wert>& werte) {
  daten = DatenImpl();
  for (const auto& [name, indizes, text, usb] : werte) {
    // An unknown name gives null and is stored unchanged, which lets tests use invented fields
    // such as /A/B.
    const FeldInfo* info = meta()->findeFeld(name);
    daten.setWert(IdentifierImpl(info ? info->pfad : name, indizes, usb), text);
  }
}

bool Lauf::pruefeAlles(const Regeln& regeln) {
  beginne(regeln);
  CheckCommand(this, modus, meta(), &logger).checkAll(&daten, bedingungen, &ergebnis);
  return !aufrufe.empty();
}

bool Lauf::pruefeTeil(const std::vector<IdentifierImpl>& felder, const Regeln& regeln) {
  beginne(regeln);
  IdentifierMenge angefragt;
  // The set points into the caller's vector, so the loop must take references; with copies the
  // pointers would dangle.
  for (const auto& feld : felder) angefragt.insert(&feld);
  CheckCommand(this, modus, meta(), &logger).check(&daten, angefragt, bedingungen, &ergebnis);
  return !aufrufe.empty();
}

Texte Lauf::ids() const {
  Texte texte;
  for (const auto& eintrag : ergebnis.getEintraege()) texte.push_back(eintrag.id);
  return texte;
}

void Lauf::beginne(const Regeln& regeln) {
  // An empty function is allowed and means that nothing runs in the callbacks. The data, mode and
  // conditions are left alone, so a test can run again on the same input.
  regeln_ = regeln;
  ergebnis = Ergebnis();
  logger.lines.clear();
  aufrufe.clear();
}

void Lauf::checkAll(RuntimeController& controller, const ValidierungsModus& /*modus*/) {
  aufrufe.emplace_back("checkAll");
  // The reference cast throws std::bad_cast if the controller is of another type.
  if (regeln_) regeln_(dynamic_cast<MainValidatorController&>(controller));
}

void Lauf::check(RuntimeController& controller, const ValidierungsModus& /*modus*/, const RelevanteFelder& felder) {
  aufrufe.emplace_back("check");
  // Copied so that a test can read the relevant fields after the run.
  relevanteFelder = felder;
  if (regeln_) regeln_(dynamic_cast<MainValidatorController&>(controller));
}

std::string kurz(const OXARationalNumber& zahl) {
  // Relevance is tested first, so such a value shows no digits or signs. An open zero reads "0+-",
  // and 1100 that may move both ways "1100+-".
  if (zahl.istNichtPruefungsrelevant()) return "?";
  return (zahl.getZahl().getZaehler() == 0 ? "0" : zahl.getZahl().toBruchText()) +
         (zahl.kannGroesserWerden() ? "+" : "") + (zahl.kannKleinerWerden() ? "-" : "");
}

}  // namespace queltorules_30_0
