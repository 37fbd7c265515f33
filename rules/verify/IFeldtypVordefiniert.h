#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace queltorules_30_0 {

class IDefdatenSteuernummer;

/// The verifier of a predefined field type. The definition data may be null; a check that needs them then passes.
class IFeldtypVordefiniert {
 public:
  /// A converted value and an empty message, or the value as it was and why it cannot be converted.
  using Konvertiert = std::pair<std::string, std::string>;

  virtual ~IFeldtypVordefiniert() = default;

  /// 0 for a valid value, else an id of IFeldtypVordefiniertFehlerIds.
  virtual int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

  /// Display form to stored form, and back. For most types the two are the same.
  virtual Konvertiert convertFromOberflaeche(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    return {wert, {}};
  }
  virtual Konvertiert convertToOberflaeche(const std::string& wert, const IDefdatenSteuernummer* /*defdaten*/) const {
    return {wert, {}};
  }
};

/// The names by which format definitions choose a predefined type.
namespace feldtyp {
inline constexpr std::string_view kBIC = "BIC";
inline constexpr std::string_view kBundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view kBundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view kDatumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view kDatumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view kDeutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view kEMail = "EMail";
inline constexpr std::string_view kIBAN = "IBAN";
inline constexpr std::string_view kIdNr = "IDNr";
inline constexpr std::string_view kLaenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view kRegistrierungsnummer = "Registrierungsnummer";
inline constexpr std::string_view kSteuernummer = "Steuernummer";
inline constexpr std::string_view kUStIdNr = "UStIdNr";
inline constexpr std::string_view kVerfahrenskennung = "Verfahrenskennung";
}  // namespace feldtyp

/// The one verifier of the type, which lives until the library is unloaded. Throws a std::runtime_error for a name
/// that is none of the above.
const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typName);

}  // namespace queltorules_30_0
