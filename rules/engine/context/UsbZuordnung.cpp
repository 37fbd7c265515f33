/*
 * Keeps two linked tables of sub-area numbers: one per form or form instance for the numbers in
 * the data, and a global one for the Bezeichnung. registriere fills both, so that the same
 * Bezeichnung leads to the same internal number in different forms. With index fields, their
 * values have to be shown before internerUsb is asked about those sub-areas, since a number still
 * unknown then counts as an error.
 */
#include "rules/engine/context/UsbZuordnung.h"

#include "rules/engine/MetaAbfragen.h"
#include "rules/values/IndexBereich.h"
#include "rules/values/Pfade.h"

namespace queltorules_30_0 {
namespace {

std::optional<int> finde(const std::map<int, int>& nummern, int nummer) {
  const auto fund = nummern.find(nummer);
  return fund == nummern.end() ? std::nullopt : std::optional(fund->second);
}

bool istMarke(int usb) { return usb == BeliebigerIndex || usb == KeinUntersachbereich; }

int ersterIndexVon(const IIdentifier& feld) {
  return feld.getIndizes().empty() ? BeliebigerIndex : feld.getIndizes().front();
}

}  // namespace

void UsbZuordnung::Nummern::verbinde(int intern, int externeNummer) {
  internZuExtern[intern] = externeNummer;
  externZuIntern[externeNummer] = intern;
}

UsbZuordnung::UsbZuordnung(const IMetaDataValidierung& meta)
    : meta_(meta), jeFormularinstanz_(hatUsbIndexFelder(meta)) {}

void UsbZuordnung::merkeUsbIndexfeld(const IIdentifier& feld, const std::string& konvertierterWert) {
  // Without index fields each value shown registers its own sub-area number; with them, only index
  // fields may.
  if (jeFormularinstanz_ && !getFeldInfo(meta_, feld.getName()).istUsbIndexFeld) return;
  const int usb = feld.getUntersachbereich();
  const std::string schluessel = getSchluessel(feld, ersterIndexVon(feld));
  if (!jeFormularinstanz_) {
    registriere(schluessel, usb, usb);
    return;
  }
  const int bezeichnung = parseIndex(konvertierterWert);
  const auto intern = finde(global_.externZuIntern, bezeichnung);
  // If sub-areas 1 and 2 of one form instance both carry the value 7, the second finds its
  // internal number taken and is not registered. In another form instance, 7 leads to that same
  // internal number.
  if (intern && jeSchluessel_[schluessel].internZuExtern.contains(*intern)) {
    usbIndexfelderFehlerhaft_ = true;
  } else {
    registriere(schluessel, usb, bezeichnung);
  }
}

int UsbZuordnung::internerUsb(const IIdentifier& feld) {
  const int usb = feld.getUntersachbereich();
  if (istMarke(usb) || getUsbPositionFuerPfad(meta_, feld.getName()) == KeinUntersachbereich) return usb;
  const int ersterIndex = ersterIndexVon(feld);
  // An open form instance is read as the first one, because the key needs a definite number.
  return vergebeInternenUsb(getSchluessel(feld, ersterIndex == BeliebigerIndex ? 1 : ersterIndex), usb);
}

int UsbZuordnung::externerUsb(const IIdentifier& feld) const {
  const int intern = feld.getUntersachbereich();
  if (istMarke(intern)) return intern;
  // Here the Bezeichnung is the number in the data, so the global table is enough.
  if (!jeFormularinstanz_) return findeBezeichnung(intern).value_or(1);
  const auto nummern = jeSchluessel_.find(getSchluessel(feld, ersterIndexVon(feld)));
  return nummern == jeSchluessel_.end() ? 1 : finde(nummern->second.internZuExtern, intern).value_or(1);
}

std::optional<int> UsbZuordnung::findeBezeichnung(int intern) const { return finde(global_.internZuExtern, intern); }

std::string UsbZuordnung::externerUsbText(int intern) const {
  return std::to_string(findeBezeichnung(intern).value_or(0));
}

std::string UsbZuordnung::getSchluessel(const IIdentifier& feld, int ersterIndex) const {
  std::string formular = ersterPfadteil(meta_.getPfadName(feld.getName()));
  if (jeFormularinstanz_) formular += '$' + std::to_string(ersterIndex);
  return formular;
}

int UsbZuordnung::vergebeInternenUsb(const std::string& schluessel, int usb) {
  Nummern& nummern = jeSchluessel_[schluessel];
  if (const auto intern = finde(nummern.externZuIntern, usb)) return *intern;
  if (!jeFormularinstanz_) return registriere(schluessel, usb, usb);
  usbIndexfelderFehlerhaft_ = true;
  // The sub-area gets a number of its own so that its values stay apart. It is left out of
  // global_, so findeBezeichnung has nothing for it.
  nummern.verbinde(++zaehler_, usb);
  return zaehler_;
}

int UsbZuordnung::registriere(const std::string& schluessel, int usb, int bezeichnung) {
  // Data numbers 5 and then 3 become internal 1 and 2. A known Bezeichnung keeps its number, and
  // zaehler_ does not move.
  if (!global_.externZuIntern.contains(bezeichnung)) global_.verbinde(++zaehler_, bezeichnung);
  const int intern = global_.externZuIntern.at(bezeichnung);
  jeSchluessel_[schluessel].verbinde(intern, usb);
  return intern;
}

}  // namespace queltorules_30_0
