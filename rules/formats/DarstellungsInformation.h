#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace queltorules_30_0 {

/// The keys that a DarstellungsFormat accepts.
namespace DarstellungsSchluessel {
inline constexpr std::string_view kDezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view kWertWahr = "WertWahr";
inline constexpr std::string_view kWertFalsch = "WertFalsch";
inline constexpr std::string_view kDatumTrenner = "DatumTrenner";
inline constexpr std::string_view kDatumBereichTrenner = "DatumBereichTrenner";
inline constexpr std::string_view kDatumNullenOptional = "DatumNullenOptional";
inline constexpr std::string_view kDatumReihenfolge = "DatumReihenfolge";
inline constexpr std::string_view kKonvertiereEnumerationen = "KonvertiereEnumerationen";
inline constexpr std::string_view kKonvertiereSteuernummer = "KonvertiereSteuernummer";
}  // namespace DarstellungsSchluessel

/// The value of a setting that is not given.
inline constexpr std::string_view kNichtAngegeben = "null";

/// How a caller shows values, as a table of unchecked texts. DarstellungsFormat is the checked form.
class DarstellungsInformation {
 public:
  /// By Schluessel and Unterschluessel.
  using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

  /// The last value set wins; std::runtime_error for an empty Schluessel.
  void setWert(std::string_view schluessel, std::string_view unterschluessel, std::string_view wert);
  void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, "", wert); }

  /// "null" when there is no such entry.
  const std::string& getWert(std::string_view schluessel, std::string_view unterschluessel = "") const;

  const Eintraege& getEintraege() const { return eintraege_; }

 private:
  Eintraege eintraege_;
};

class UngueltigeDarstellungsInformationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace queltorules_30_0
