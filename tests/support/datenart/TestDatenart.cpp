/*
 * Describes an invented data kind as constant tables and builds models from them. Format
 * definitions come first, then field rows that point to them, rule rows that refer to fields by
 * number, and containers that give the repeat counts of the paths. erzeuge passes the tables to a
 * new model and sets its character set. A list without a count beside it ends with a null pointer
 * or an empty row; where there is a count, it must be kept in step with the list.
 */
#include "tests/support/datenart/TestDatenart.h"

#include "rules/formats/FormatDefs.h"

namespace queltorules_30_0::testdatenart {
namespace {

constexpr FormatStringDef kText = {.maxLaenge = 10, .maxLaengeEffektiv = 10};
constexpr FormatStringDef kLangtext = {.maxLaenge = 40, .maxLaengeEffektiv = 40, .zeilenumbruch = true};
constexpr FormatStringDef kRoh = {.maxLaenge = 5, .maxLaengeEffektiv = 5, .noValueValidation = true};
// The lengths follow from the digits: sign, six digits, comma and two decimals, as in -123456,78,
// make ten characters, and the shortest amount with cents, 0,00, has four.
constexpr FormatZahlDef kGeld = {.vorzeichen = true,
                                 .nullErlaubt = true,
                                 .vorkommastellen = 6,
                                 .nachkommastellen = 2,
                                 .maxNachkommastellen = 2,
                                 .minLaengeEffektiv = 4,
                                 .maxLaenge = 10,
                                 .maxLaengeEffektiv = 10,
                                 .geldBetrag = true};
constexpr FormatZahlDef kAnzahl = {.nullErlaubt = true,
                                   .vorkommastellen = 4,
                                   .nachkommastellen = 0,
                                   .maxNachkommastellen = 0,
                                   .maxLaenge = 4,
                                   .maxLaengeEffektiv = 4};
// No decimals are required but two are permitted, so 5 and 5,25 both fit. The longest value, such
// as -100,25, has seven characters.
constexpr FormatZahlDef kQuote = {.vorzeichen = true,
                                  .nullErlaubt = true,
                                  .vorkommastellen = 3,
                                  .nachkommastellen = 0,
                                  .maxNachkommastellen = 2,
                                  .maxLaenge = 7,
                                  .maxLaengeEffektiv = 7};
constexpr FormatDatumDef kDatum = {.format = "dd.MM.yyyy", .pruefeMindestjahr = true};
constexpr FormatDatumDef kKurzdatum = {.format = "yyyyMMdd", .pruefeMindestjahr = true};
constexpr FormatDatumBereichDef kZeitraum = {.format = "dd.MM.yyyy", .vorgabeTrenner = "-"};
constexpr FormatJaDef kJa = {"X"};
constexpr FormatJaNeinDef kJaNein = {"ja", "nein"};
constexpr FormatVordefiniertDef kIban = {15, 34, "IBAN"};
constexpr FormatVordefiniertDef kSteuernummer = {13, 13, "Steuernummer"};

// Codes, display names and tones are parallel lists: the second entries are g, Grün and kalt. An
// entry must be added or removed in all three. kKategorien names the category that kToene belongs
// to.
constexpr const char* kFarben[] = {"r", "g", "bl", nullptr};
constexpr const char* kFarbnamen[] = {"Rot", "Grün", "Blau", nullptr};
constexpr const char* kKategorien[] = {"Ton", nullptr};
constexpr const char* kToene[] = {"warm", "kalt", "kalt", nullptr};
constexpr FormatEnumerationDef kFarbe = {"'$Feld$' ist keine Farbe.", kFarben, kFarbnamen, kKategorien, kToene};
constexpr const char* kOrte[] = {"Halle", "Keller", nullptr};
constexpr FormatNichtAbgeschlosseneEnumerationDef kOrt = {12, kOrte};

// 0 stands for every instance, while 2 means the second one alone.
constexpr std::uint32_t kInAllen[] = {0};
constexpr std::uint32_t kInZweiter[] = {2};

// Fills in what each row needs and leaves the rarer settings to zeile. The format's kind is taken
// from its type, so formatArt cannot disagree with what formatDaten points to. Only the address of
// format is stored: pass an object with static storage, not a temporary.
template <typename Format>
constexpr MetaFeldDef feld(int nummer, const char* name, const char* pfad, const Format& format,
                           MetaFeldDef zeile = {}) {
  zeile.nummer = nummer;
  zeile.uniqueName = name;
  zeile.pfad = pfad;
  zeile.formatArt = Format::kFormatArt;
  zeile.formatDaten = &format;
  return zeile;
}

// Each number equals the row's position, and kAnlage counts on from 19. The field references below
// use these numbers, so a field inserted in the middle shifts everything after it and those
// references too.
constexpr MetaFeldDef kBericht[] = {feld(0, "Name", "/Bericht/Name", kText,
                                         {.vordruckPflichtAnzahl = 1,
                                          .vordruckPflicht = kInAllen,
                                          .pflichtAnzahl = 1,
                                          .pflicht = kInAllen,
                                          .pflichtfeld = true}),
                                    feld(1, "Notiz", "/Bericht/Notiz", kLangtext, {.maxZeile = 3}),
                                    feld(2, "Summe", "/Bericht/Summe", kGeld,
                                         {.formatKennzeichen = "G",
                                          .sonderdruck = "fett",
                                          .eingefuegtKennzeichen = "E",
                                          .ersteSeiteFeld = true,
                                          .vordruckZeilennummer = "7",
                                          .kz = "1,1,90",
                                          .sb = "1,1,11",
                                          .druckText = "Summe der Posten",
                                          .oberflaechenText = "Gesamt"}),
                                    feld(3, "Anzahl", "/Bericht/Anzahl", kAnzahl),
                                    feld(4, "Quote", "/Bericht/Quote", kQuote),
                                    feld(5, "Stichtag", "/Bericht/Stichtag", kDatum),
                                    feld(6, "Erstellt", "/Bericht/Erstellt", kKurzdatum),
                                    feld(7, "Zeitraum", "/Bericht/Zeitraum", kZeitraum),
                                    feld(8, "Berichtigt", "/Bericht/Berichtigt", kJa),
                                    feld(9, "Geprueft", "/Bericht/Geprueft", kJaNein),
                                    feld(10, "Farbe", "/Bericht/Farbe", kFarbe),
                                    feld(11, "Ort", "/Bericht/Ort", kOrt),
                                    feld(12, "Konto", "/Bericht/Konto", kIban),
                                    feld(13, "Steuernummer", "/Bericht/Steuernummer", kSteuernummer),
                                    feld(14, "Roh", "/Bericht/Roh", kRoh),
                                    feld(15, "Kennung", "/Bericht/Posten/Kennung", kText),
                                    feld(16, "Betrag", "/Bericht/Posten/Betrag", kGeld),
                                    feld(17, "Faellig", "/Bericht/Posten/Faellig", kDatum),
                                    feld(18, "Menge", "/Bericht/Posten/Teil/Menge", kAnzahl),
                                    {}};

// Titel sets only the form's mandatory list, not pflicht or pflichtfeld, so unlike Name it tells
// the two kinds of obligation apart.
constexpr MetaFeldDef kAnlage[] = {feld(19, "Nummer", "/Anlage/Nummer", kAnzahl),
                                   feld(20, "Titel", "/Anlage/Titel", kText,
                                        {.vordruckPflichtAnzahl = 1, .vordruckPflicht = kInZweiter, .kz = "1,1,40"}),
                                   feld(21, "Wert", "/Anlage/Zeile/Wert", kGeld),
                                   {}};

// The index text has one number for each element of the field's path: /Bericht/Posten/Betrag takes
// 1,-1,1, where -1 is the current Posten.
constexpr FeldVerweisDef kSummeUndBetrag[] = {{2, "1,1"}, {16, "1,-1,1"}};
constexpr FeldVerweisDef kName = {0, "1,1"};
// Here -4 selects the Posten by key instead of by position. The key is the fixed text A in the
// first row and the value of field 0, reached through verweis, in the second.
constexpr FeldVerweisDef kBetragNachSchluessel[] = {{.feldNummer = 16, .indizes = "1,-4,1", .text = "A"},
                                                    {.feldNummer = 16, .indizes = "1,-4,1", .verweis = &kName}};
constexpr FeldVerweisDef kWertUndTitel[] = {{21, "-1,-1,1", -1}, {20, "-1,1", -1}};

// The number before each reference list is its length. The last entry is once a full path and
// twice a unique name, so both forms occur.
constexpr MetaRegelDef kRegelzeilen[] = {
    {"SummeStimmt", "/Bericht/SummeStimmt", "", "100", "Die Summe stimmt nicht.", "Fehler", 2, kSummeUndBetrag,
     "/Bericht/Summe"},
    {"Schluessel", "/Bericht/Schluessel", "", "200", "Ein Posten fehlt.", "Fehler", 2, kBetragNachSchluessel, "Name"},
    {"WertBelegt", "/Anlage/Zeile/WertBelegt", "", "300", "Der Titel fehlt.", "Hinweis", 2, kWertUndTitel, "Wert"},
    {}};

constexpr const char* kBedingungen[] = {"Testlauf", nullptr};
// 1 sorts descending. Kennung comes second and decides only between equal amounts.
constexpr SortInfoFeldDef kPostenSortierung[] = {{"Betrag", 1}, {"Kennung", 0}, {}};
constexpr SortInfoDef kSortInfo[] = {{"/Bericht/Posten", kPostenSortierung}, {}};

}  // namespace

const MetaDatenartDef kDatenart = {.qrVersion = "30.1",
                                   .dezimaltrenner = ',',
                                   .applikationsBedingungen = kBedingungen,
                                   .sortInfo = kSortInfo,
                                   .datenart = "Lagerbericht",
                                   .langName = "Bericht über das Lager",
                                   .vz = 2016,
                                   .vzFuerDatumsErgaenzung = 2016,
                                   .anwendung = "probe",
                                   .version = "1.2",
                                   .vzBasiert = true,
                                   .maxAnzahlUSB = 4,
                                   .qrServletname = "servlet",
                                   .qrHostname = "host"};

// The null pointer ends this list, and the empty last row ends each table in it.
const MetaFeldDef* const kFelder[] = {kBericht, kAnlage, nullptr};

const MetaRegelDef* const kRegeln[] = {kRegelzeilen, nullptr};

// Parents stand before their children. The two index fields are written differently: indexFelder
// holds the bare name Kennung, usbIndexFeld the full path.
const MetaContainerDef kContainer[] = {
    {.pfad = "/Bericht"},
    {.pfad = "/Bericht/Posten", .maxIndex = 5, .indexFelder = "Kennung"},
    {.pfad = "/Bericht/Posten/Teil", .maxIndex = 3},
    {.pfad = "/Anlage", .maxIndex = 3, .maxUSB = 4, .usbIndexFeld = "/Anlage/Nummer", .kennzahlErsteInstanz = true},
    {.pfad = "/Anlage/Zeile", .maxIndex = 200},
    {}};

// A variant of the head data still gets the fields, rules and containers above; a test that
// changes those constructs the model itself.
std::unique_ptr<MetaDatenartVZApp> erzeuge(const MetaDatenartDef& datenart) {
  auto meta = std::make_unique<MetaDatenartVZApp>(datenart, kFelder, kRegeln, kContainer);
  std::vector<bool> zeichensatz(256);
  // The counter is an int because an unsigned char could not reach 256 and the loop would never
  // end.
  for (int byte = 0; byte < 256; ++byte) {
    // Tab, 0x7F and everything from 0x80 to 0xA0 stay out, so a test can use them as invalid
    // characters.
    zeichensatz[byte] = byte == '\n' || byte == '\r' || (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA1;
  }
  meta->getMetaDataValidierung()->setZeichensatz(zeichensatz);
  return meta;
}

}  // namespace queltorules_30_0::testdatenart
