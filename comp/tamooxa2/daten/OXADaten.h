#pragma once

#include <memory>
#include <string>

#include "comp/tamooxa2/daten/IdentifierPool.h"
#include "comp/tamooxa2/daten/OXADatenIterator.h"
#include "comp/tamooxa2/daten/OXAIdentifier.h"
#include "host/api/INutzdaten.h"
#include "rules/values/IDaten.h"

namespace tamo::oxa2 {

/// One payload block: the texts of its header and the values of its fields. Looking up or storing a value with fewer
/// than two indices throws std::invalid_argument.
class OXADaten : public rules::IDaten, public iface::INutzdatenblock {
 public:
  /// One of the getters of the header texts.
  using Accessor = const std::string& (OXADaten::*)() const;

  /// `basisPfad` leads from the envelope's root to the block's "Nutzdaten". Without a pool the block makes its own.
  explicit OXADaten(std::string basisPfad, std::shared_ptr<IdentifierPool> pool = nullptr);

  std::string getWert(const rules::IIdentifier& feld) const override;
  std::string getXPath(const rules::IIdentifier& feld) const override;
  OXADatenIterator* getIterator() const override;
  void setWert(const rules::IIdentifier& feld, const std::string& wert) override;
  /// The caller owns the iterator.
  virtual iface::IPrintDatenIterator* getPrintDatenIterator() const { return getIterator(); }
  /// Logs the identifiers, never the values. The logger may be null.
  virtual void dump(iface::IPluginLogger* logger) const;

  std::string getWert(const rules::IIdentifier* feld) const { return feld ? getWert(*feld) : std::string(); }
  std::string getXPath(const rules::IIdentifier* feld) const { return feld ? getXPath(*feld) : std::string(); }
  /// Whether there is a value, be it an empty one.
  bool findWert(const rules::IIdentifier& feld) const { return suche(feld) != werte_.end(); }
  /// Runs from that field to the end of the block; null when the field has no value.
  std::unique_ptr<OXADatenIterator> getIteratorAb(const rules::IIdentifier& feld) const;

  const std::string& getNutzdatenTicket() const override { return kopf_.nutzdatenTicket; }
  const std::string& getNutzdatenHeaderVersion() const { return kopf_.nutzdatenHeaderVersion; }
  /// The attribute "version" of the payload's root element.
  const std::string& getNutzdatenVersion() const { return kopf_.nutzdatenVersion; }
  /// The attribute "art" of the payload's root element.
  const std::string& getArt() const { return kopf_.art; }
  /// The kind of recipient: kEmpfaengerFinanzamt or kEmpfaengerLand.
  const std::string& getEmpfaengerId() const { return kopf_.empfaengerId; }
  const std::string& getEmpfaenger() const { return kopf_.empfaenger; }

  void setNutzdatenTicket(const std::string& text) { kopf_.nutzdatenTicket = text; }
  void setNutzdatenHeaderVersion(const std::string& text) { kopf_.nutzdatenHeaderVersion = text; }
  void setNutzdatenVersion(const std::string& text) { kopf_.nutzdatenVersion = text; }
  void setArt(const std::string& text) { kopf_.art = text; }
  void setEmpfaengerId(const std::string& text) { kopf_.empfaengerId = text; }
  void setEmpfaenger(const std::string& text) { kopf_.empfaenger = text; }
  void setProduktName(const std::string& text) { kopf_.produktName = text; }
  void setProduktVersion(const std::string& text) { kopf_.produktVersion = text; }
  void setDatenLieferant(const std::string& text) { kopf_.datenLieferant = text; }

  bool operator==(const OXADaten& other) const;

 private:
  struct Kopf {
    std::string basisPfad;
    std::string nutzdatenTicket;
    std::string nutzdatenHeaderVersion;
    std::string nutzdatenVersion;
    std::string art;
    std::string empfaengerId;
    std::string empfaenger;
    std::string produktName;
    std::string produktVersion;
    std::string datenLieferant;

    bool operator==(const Kopf&) const = default;
  };

  Feldwerte::const_iterator suche(const rules::IIdentifier& feld) const;

  Kopf kopf_;
  std::shared_ptr<IdentifierPool> pool_;
  Feldwerte werte_;
};

/// The recipient is the number of a tax office.
inline constexpr const char* kEmpfaengerFinanzamt = "F";
/// The recipient is a state.
inline constexpr const char* kEmpfaengerLand = "L";

}  // namespace tamo::oxa2
