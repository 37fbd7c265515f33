#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/any.hpp>

namespace queltorules_30_0 {

class DarstellungsFormat;
class DarstellungsInformation;
class FormatPruefKontext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

namespace FormatTyp {
enum : int {
  Zahl = 0,
  String = 1,  // the enumerations too
  Datum = 2,
  DatumBereich = 3,
  Ja = 4,
  JaNein = 5,
  Vordefiniert = 6,
};
}  // namespace FormatTyp

/// The format of a field: it checks, converts and orders the field's values, and never changes.
class IFormatDefinition {
 public:
  virtual ~IFormatDefinition() = default;

  /// Reports the first fault of the context's value, which is in the shown form, and answers a FormatErgebnis. Only
  /// date ranges and dates without a year need the meta data.
  virtual int validiere(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const = 0;

  /// The parameter under a meta key, or the empty value. Numbers are int, flags bool, texts std::string and lists
  /// std::vector<std::string>.
  virtual const boost::any& getWert(std::string_view schluessel) const = 0;

  /// How a number format shows zero, such as "0,00"; empty for all other formats.
  virtual std::string getNachkommaText(const IMetaDataValidierung& /*meta*/,
                                       const DarstellungsInformation& /*information*/) const {
    return {};
  }

  virtual int getFormatTyp() const = 0;

  /// To the shown form or back to the internal one. The value is not checked; defdaten may be null.
  virtual std::string convert(const std::string& wert, const DarstellungsFormat& /*format*/, bool /*zurOberflaeche*/,
                              const IDefdatenSteuernummer* /*defdaten*/) const {
    return wert;
  }

  /// -1, 0 or 1 as a sorts before, with or after b. Both are in the internal form.
  virtual int vergleicheWerte(const std::string& a, const std::string& b) const = 0;
};

/// The definition for a row of FormatDefs.h whose kind is formatArt; the caller owns it. Null for an unknown kind.
IFormatDefinition* erzeugeFormatDefinition(int formatArt, const void* formatDaten);

/// A value that was to be converted does not have its field's format.
class FormalUngueltigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace queltorules_30_0
