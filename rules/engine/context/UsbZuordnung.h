#pragma once

#include <map>
#include <optional>
#include <string>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// Maps a filing's sub-area numbers to and from those of the rules, which count 1, 2, 3 in order of first
/// appearance. Where a data kind has sub-area index fields, it is their value that says which sub-areas of different
/// form instances are the same one; otherwise it is the number itself.
///
/// Identifiers carry unique names. BeliebigerIndex and KeinUntersachbereich are never translated.
class UsbZuordnung {
 public:
  explicit UsbZuordnung(const IMetaDataValidierung& meta);

  /// Is shown every valid value of a field with sub-areas. boost::bad_lexical_cast when it is that of a sub-area index
  /// field and not a whole number.
  void merkeUsbIndexfeld(const IIdentifier& feld, const std::string& konvertierterWert);

  /// A sub-area that is not known yet gets the next number.
  int internerUsb(const IIdentifier& feld);
  /// 1 for a number that was never handed out.
  int externerUsb(const IIdentifier& feld) const;

  /// What the user calls an internal sub-area: its index field's value, or else its number in the data.
  std::optional<int> findeBezeichnung(int intern) const;
  /// The same as a text; "0" when there is none.
  std::string externerUsbText(int intern) const;
  int getAnzahlBezeichnungen() const { return static_cast<int>(global_.externZuIntern.size()); }

  bool istJeFormularinstanz() const { return jeFormularinstanz_; }
  /// Whether an index field's value came twice within a form instance, or a sub-area had none.
  bool sindUsbIndexfelderFehlerhaft() const { return usbIndexfelderFehlerhaft_; }

 private:
  struct Nummern {
    void verbinde(int intern, int externeNummer);

    std::map<int, int> internZuExtern;
    std::map<int, int> externZuIntern;
  };

  std::string getSchluessel(const IIdentifier& feld, int ersterIndex) const;
  int vergebeInternenUsb(const std::string& schluessel, int usb);
  int registriere(const std::string& schluessel, int usb, int bezeichnung);

  const IMetaDataValidierung& meta_;
  bool jeFormularinstanz_;
  bool usbIndexfelderFehlerhaft_ = false;
  int zaehler_ = 0;
  /// By form, or by form instance; the external side is the number in the data.
  std::map<std::string, Nummern> jeSchluessel_;
  /// The external side is the Bezeichnung.
  Nummern global_;
};

}  // namespace queltorules_30_0
