#pragma once

#include <string>
#include <utility>

#include "host/api/IVorgangsdaten.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// What the caller asks of one request; IVorgangsdaten explains the values.
struct Auftrag {
  bool mitFehlern = true;
  bool mitHinweisen = true;
  bool mitDruck = false;
  bool mitErfolgsangaben1 = false;
  bool mitErfolgsangaben2 = false;
  bool ersteSeiteDruck = false;
  bool vorschau = false;
  bool signiert = false;
  bool ignoriereTestIDNummer = false;
  std::string hersteller;
  std::string testmerker;
  std::string hashcode;
  std::string versandart;
  std::string uebermittlungszeitpunkt;
  std::string dateinamensteil;
  std::string pdfDateiname = "ustva.pdf";
  std::string fusstext;
};

class Vorgangsdaten : public iface::IVorgangsdaten {
 public:
  explicit Vorgangsdaten(Auftrag auftrag) : auftrag_(std::move(auftrag)) {}

  bool mitFehlern() const override { return auftrag_.mitFehlern; }
  bool mitDruck() const override { return auftrag_.mitDruck; }
  bool mitHinweisen() const override { return auftrag_.mitHinweisen; }
  bool mitErfolgsangaben1() const override { return auftrag_.mitErfolgsangaben1; }
  bool mitErfolgsangaben2() const override { return auftrag_.mitErfolgsangaben2; }
  bool istErsteSeiteDruck() const override { return auftrag_.ersteSeiteDruck; }
  bool istVorschau() const override { return auftrag_.vorschau; }
  bool istSigniert() const override { return auftrag_.signiert; }
  bool ignoriereTestIDNummer() const override { return auftrag_.ignoriereTestIDNummer; }

  const std::string& getHersteller() const override { return auftrag_.hersteller; }
  const std::string& getTestmerker() const override { return auftrag_.testmerker; }
  const std::string& getHashcode() const override { return auftrag_.hashcode; }
  const std::string& getVersandart() const override { return auftrag_.versandart; }
  const std::string& getUebermittlungszeitpunkt() const override { return auftrag_.uebermittlungszeitpunkt; }
  const std::string& getDateinamensteil() const override { return auftrag_.dateinamensteil; }
  const std::string& getPdfDateiname() const override { return auftrag_.pdfDateiname; }
  const std::string& getFusstext() const override { return auftrag_.fusstext; }

  void setEmpfaengerId(const std::string& empfaengerId) override { empfaengerId_ = empfaengerId; }
  void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }
  const std::string& getEmpfaengerId() const { return empfaengerId_; }
  const std::string& getEmpfaenger() const { return empfaenger_; }

 private:
  Auftrag auftrag_;
  std::string empfaengerId_;
  std::string empfaenger_;
};

}  // namespace tamo::host
