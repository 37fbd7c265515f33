#pragma once

#include <memory>
#include <string>

#include "host/api/IDefinitionsdatenService.h"
#include "host/api/INutzdaten.h"
#include "host/api/IPrintDatenIterator.h"
#include "host/api/IVorgangsdaten.h"

namespace tamo::plugin2::iface {

/// One payload block as the print engine sees it. The plugin owns it; it lives for one call of IPrintEngine::print.
///
/// An identifier passed in must be one that an iterator of this object handed out. A question about a field that the
/// form does not know is answered with an empty text, 0 or false.
class IPrintDaten {
 public:
  virtual ~IPrintDaten() = default;

  /// Empty when the block holds no such value.
  virtual std::string getWert(const IPrintIdentifier& feld) const = 0;
  /// All values, ordered by path. The caller owns the iterator.
  virtual IPrintDatenIterator* getIterator() const = 0;
  virtual std::string getXPath(const IPrintIdentifier& feld) const = 0;
  /// The field's code number on the form; empty when it has none.
  virtual std::string getKennzahl(const IPrintIdentifier& feld) const = 0;
  /// "String", "GeldBetragMitCent", "Datum", ...; for a predefined type its name, such as "Steuernummer".
  virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
  virtual std::string getSachbereich(const IPrintIdentifier& feld) const = 0;
  /// The display text of an enumeration value; the value itself when it has none.
  virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
  virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
  /// The pattern of a date or number; empty for other fields.
  virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;
  /// -1 for a field that is no number.
  virtual int getNachkommastellen(const IPrintIdentifier& feld) const = 0;
  virtual bool istErsteSeiteFeld(const IPrintIdentifier& feld) const = 0;
  virtual bool istFeldMarkiert(const IPrintIdentifier& feld) const = 0;
  /// Whether the form names its fields by a unique short name rather than by path.
  virtual bool istFeldnameEindeutig() const = 0;

  /// These three are borrowed from the request.
  virtual IVorgangsdaten* getVorgangsdaten() const = 0;
  virtual IDefinitionsdatenService* getDefinitionsdaten() const = 0;
  virtual INutzdatenblock* getNutzdatenblock() const = 0;

  /// An iterator from the first instance of the field to the end of the block. False, and `iterator` is untouched,
  /// when the field has no value. Throws std::invalid_argument for a path of fewer than two steps.
  virtual bool getIteratorFuerPfad(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
  /// Whether the first instance of the field has a value. Throws like getIteratorFuerPfad.
  virtual bool existiertFeld(const std::string& pfad) const = 0;
  /// The path of a unique short name. False, and `pfad` is untouched, unless istFeldnameEindeutig.
  virtual bool getPfadName(const std::string& name, std::string& pfad) const = 0;

  /// Counts from 0.
  virtual unsigned getNutzdatenblockIndex() const = 0;
  virtual unsigned getAnzahlNutzdatenbloecke() const = 0;
  /// The full path of the file to write; empty when none could be determined.
  virtual std::string getPdfDateiname() const = 0;
  /// While set, no field has a Kennzahl or a Sachbereich.
  virtual void setOhneKennzahlen(bool ohneKennzahlen) = 0;
  virtual std::string getFeldname(const IPrintIdentifier& feld) const = 0;
};

}  // namespace tamo::plugin2::iface
