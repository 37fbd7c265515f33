#pragma once

#include <memory>
#include <string>

#include "comp/tamooxa2/daten/OXADaten.h"
#include "host/api/print/IPrintDaten.h"

namespace queltorules_30_0 {
class IMetaFeld;
class IQRValidator;
}  // namespace queltorules_30_0

namespace tamo::oxa2 {

/// Shows the print engine one payload block together with the rule set's description of its fields.
///
/// A meta value of the wrong type gives boost::bad_any_cast; a foreign identifier, or a question that needs the block
/// or validator when that is null, std::invalid_argument.
class PrintDaten final : public iface::IPrintDaten {
 public:
  /// Borrows every pointer. `index` counts from 0.
  PrintDaten(OXADaten* block, unsigned index, unsigned anzahl, rules::IQRValidator* validator,
             iface::IVorgangsdaten* vorgangsdaten, std::string pdfDateiname,
             iface::IDefinitionsdatenService* definitionsdaten);

  std::string getWert(const iface::IPrintIdentifier& feld) const override;
  iface::IPrintDatenIterator* getIterator() const override;
  std::string getXPath(const iface::IPrintIdentifier& feld) const override;
  std::string getKennzahl(const iface::IPrintIdentifier& feld) const override;
  std::string getFeldtyp(const iface::IPrintIdentifier& feld) const override;
  std::string getSachbereich(const iface::IPrintIdentifier& feld) const override;
  /// Empty for a field that has no list of display texts.
  std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
  std::string getSonderdruck(const iface::IPrintIdentifier& feld) const override;
  std::string getFormat(const iface::IPrintIdentifier& feld) const override;
  int getNachkommastellen(const iface::IPrintIdentifier& feld) const override;
  bool istErsteSeiteFeld(const iface::IPrintIdentifier& feld) const override;
  bool istFeldMarkiert(const iface::IPrintIdentifier& /*feld*/) const override { return false; }
  bool istFeldnameEindeutig() const override;
  iface::IVorgangsdaten* getVorgangsdaten() const override { return vorgangsdaten_; }
  iface::IDefinitionsdatenService* getDefinitionsdaten() const override { return definitionsdaten_; }
  iface::INutzdatenblock* getNutzdatenblock() const override { return block_; }
  bool getIteratorFuerPfad(const std::string& pfad,
                           std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override;
  bool existiertFeld(const std::string& pfad) const override;
  bool getPfadName(const std::string& name, std::string& pfad) const override;
  unsigned getNutzdatenblockIndex() const override { return index_; }
  unsigned getAnzahlNutzdatenbloecke() const override { return anzahl_; }
  std::string getPdfDateiname() const override { return pdfDateiname_; }
  void setOhneKennzahlen(bool ohneKennzahlen) override { ohneKennzahlen_ = ohneKennzahlen; }
  std::string getFeldname(const iface::IPrintIdentifier& feld) const override { return feld.getName(); }

 private:
  const OXADaten& block() const;
  /// An unknown name gives null and a warning.
  const rules::IMetaFeld* findeMetaFeld(const std::string& name) const;
  OXAIdentifier ersteInstanz(const std::string& pfad) const;

  OXADaten* block_;
  unsigned index_;
  unsigned anzahl_;
  rules::IQRValidator* validator_;
  iface::IVorgangsdaten* vorgangsdaten_;
  iface::IDefinitionsdatenService* definitionsdaten_;
  std::string pdfDateiname_;
  bool ohneKennzahlen_ = false;
};

}  // namespace tamo::oxa2
