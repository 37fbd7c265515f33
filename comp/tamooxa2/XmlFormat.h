#pragma once

namespace tamo::oxa2 {

/// The encoding of every document that the frame reads or writes.
inline constexpr const char* kXmlEncoding = "ISO-8859-15";

inline constexpr const char* kErgebnisNamespace = "http://example.org/TamoXML/1.0/TamoBearbeiteVorgang";
inline constexpr const char* kAuswahlListenNamespace = "http://example.org/TamoXML/1.0/TamoGetAuswahlListen";
/// Of the envelope in format version 11.
inline constexpr const char* kEnvelopeNamespace = "http://example.org/queltoxml/schema/v11";

}  // namespace tamo::oxa2
