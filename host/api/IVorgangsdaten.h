#pragma once

#include <string>

namespace tamo::plugin2::iface {

/// What the host's caller asks of one request. A reference is valid as long as the request.
class IVorgangsdaten {
 public:
  virtual ~IVorgangsdaten() = default;

  /// Whether the result document is to list errors. If not, it may say "Erfolg" of a faulty filing.
  virtual bool mitFehlern() const = 0;
  /// Whether a printout will follow, so that processing makes sure that its files can be written.
  virtual bool mitDruck() const = 0;
  /// Whether the result document is to list hints.
  virtual bool mitHinweisen() const = 0;
  /// Either of the two lets "Erfolg" carry Telenummer and Ordnungsbegriff.
  virtual bool mitErfolgsangaben1() const = 0;
  virtual bool mitErfolgsangaben2() const = 0;
  /// Whether only the first page is checked and printed. An advance return has no first-page fields, so its values are
  /// then checked for their form only: the plausibility rules do not run.
  virtual bool istErsteSeiteDruck() const = 0;
  virtual bool istVorschau() const = 0;
  virtual bool istSigniert() const = 0;
  /// Whether a personal identification number that is reserved for tests is accepted.
  virtual bool ignoriereTestIDNummer() const = 0;

  /// The software maker's id, which Kz09 must repeat.
  virtual const std::string& getHersteller() const = 0;
  virtual const std::string& getTestmerker() const = 0;
  virtual const std::string& getHashcode() const = 0;
  /// Only logged.
  virtual const std::string& getVersandart() const = 0;
  /// YYYYMMDDhhmmss, or empty.
  virtual const std::string& getUebermittlungszeitpunkt() const = 0;
  /// Stands between year and tax number in the file name that the printout suggests.
  virtual const std::string& getDateinamensteil() const = 0;
  /// Where to print. With several blocks, "%t" in it stands for a block's ticket.
  virtual const std::string& getPdfDateiname() const = 0;
  virtual const std::string& getFusstext() const = 0;

  virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
  virtual void setEmpfaenger(const std::string& empfaenger) = 0;
};

}  // namespace tamo::plugin2::iface
