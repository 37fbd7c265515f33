#pragma once

#include <cstdint>
#include <string>

#include "rules/values/IIdentifier.h"

// The constant tables by which a rule set describes its data kind. The meta model copies what it keeps of them, so
// the rows and whatever they point to need only last while it is built. A default row, {}, ends a table.
namespace queltorules_30_0 {

/// A text of a row; a null pointer counts as the empty text.
inline std::string tabellenText(const char* text) { return text ? text : ""; }

struct SortInfoFeldDef {
  const char* feld = nullptr;
  /// The number of a SortOrder.
  std::int32_t reihenfolge = 0;
};

struct SortInfoDef {
  /// The path of the container whose instances are sorted.
  const char* schluessel = nullptr;
  const SortInfoFeldDef* felder = nullptr;
};

struct MetaDatenartDef {
  const char* qrVersion = "";
  char dezimaltrenner = '.';
  /// The data kind takes part in assignments.
  bool zuordnungsKennzeichen = false;
  bool quelldatenart = false;
  /// Ended by a null entry. This and sortInfo may be null for none.
  const char* const* applikationsBedingungen = nullptr;
  const SortInfoDef* sortInfo = nullptr;
  const char* datenart = "";
  const char* langName = "";
  /// The assessment year; 0 for none.
  std::int32_t vz = 0;
  std::int32_t vzFuerDatumsErgaenzung = 2000;
  const char* appVersion = "";
  const char* anwendung = "";
  const char* version = "";
  const char* branchUrsprung = "";
  bool vzBasiert = false;
  /// -1 for no sub-areas.
  std::int32_t maxAnzahlUSB = -1;
  const char* qrServletname = "";
  const char* qrHostname = "";
  bool feldnamenEindeutig = false;
  bool teilgenerierung = false;
  bool mitOberflaeche = false;
  bool jahressteuer = false;
};

/// A parent's row comes before those of its children.
struct MetaContainerDef {
  const char* pfad = nullptr;
  /// The number of instances; 0 for no statement.
  std::int32_t maxIndex = 1;
  /// Names or paths, separated by commas, of the fields whose values identify an instance.
  const char* indexFelder = "";
  /// The largest sub-area number; -1 for none.
  std::int32_t maxUSB = -1;
  /// Which field, by path, numbers the sub-areas; read for top-level containers only.
  const char* usbIndexFeld = "";
  /// All instances share the code numbers of the first.
  bool kennzahlErsteInstanz = false;
};

struct MetaFeldDef {
  std::int32_t nummer = 0;
  /// Two lists of the top-level container's instances in which the field is mandatory; 0 stands for all.
  std::uint32_t vordruckPflichtAnzahl = 0;
  const std::uint32_t* vordruckPflicht = nullptr;
  std::uint32_t pflichtAnzahl = 0;
  const std::uint32_t* pflicht = nullptr;
  const char* uniqueName = "";
  const char* pfad = nullptr;
  std::int32_t maxZeile = 1;
  bool pflichtfeld = false;
  /// The kind of format and its row, as erzeugeFormatDefinition takes them.
  std::int32_t formatArt = 0;
  const void* formatDaten = nullptr;
  const char* formatKennzeichen = "";
  const char* sonderdruck = "";
  const char* eingefuegtKennzeichen = "";
  bool ersteSeiteFeld = false;
  const char* vordruckZeilennummer = "";
  bool globalesFeld = false;
  bool nutzdatenFeld = true;
  /// Code numbers and subject areas as "instance,line,text", separated by semicolons.
  const char* kz = "";
  const char* sb = "";
  const char* druckText = "";
  const char* oberflaechenText = "";
};

/// A field that a rule refers to.
struct FeldVerweisDef {
  std::int32_t feldNummer = 0;
  /// Separated by commas.
  const char* indizes = "";
  std::int32_t untersachbereich = KeinUntersachbereich;
  /// The key that resolves an index: this text or, when it is empty, the value of the field that verweis names.
  const char* text = "";
  const FeldVerweisDef* verweis = nullptr;
};

struct MetaRegelDef {
  const char* name = "";
  /// The path of the rule's container and one more part.
  const char* pfad = nullptr;
  const char* reserviert = "";
  const char* fehlercode = "";
  const char* fehlertext = "";
  const char* regelart = "";
  std::uint32_t verweisAnzahl = 0;
  const FeldVerweisDef* verweise = nullptr;
  /// Path or unique name of the field at which a finding is shown.
  const char* fehlerfeld = "";
};

}  // namespace queltorules_30_0
