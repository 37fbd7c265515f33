#pragma once

/// The print variables and values that more than one class uses.
namespace tamo::print2::businesslogic {

// In the global scope; set once per print run, by whichever fixation comes first.
inline constexpr const char* kExportBetriebsmodus = "export.tamoprint.betriebsmodus";
inline constexpr const char* kExportIstSigniert = "export.steuerfall.istSigniert";

inline constexpr const char* kExportAnmeldetyp = "export.steuerfall.anmeldetyp";
inline constexpr const char* kExportAnmeldungszeitraum = "export.anmeldungszeitraum";
inline constexpr const char* kExportDokumentTyp = "export.dokument.typ";
inline constexpr const char* kExportSteuernummer = "export.steuernummer";
inline constexpr const char* kExportUnterfallart = "export.meta.unterfallart";
inline constexpr const char* kExportVeranlagungszeitraum = "export.meta.veranlagungszeitraum";

inline constexpr const char* kServer = "server";
inline constexpr const char* kClient = "client";
inline constexpr const char* kUnbekannt = "unbekannt";
inline constexpr const char* kJa = "ja";
inline constexpr const char* kNein = "nein";
inline constexpr const char* kDokumentFzd = "FZD";
inline constexpr const char* kDokumentKeeu = "KEeU";

/// Logged for a field that lacks the properties of a DataItemDataField.
inline constexpr const char* kMeldungKeinDataItem =
    "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt "
    "werden!";

}  // namespace tamo::print2::businesslogic
