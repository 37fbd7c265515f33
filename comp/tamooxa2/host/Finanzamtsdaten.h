#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IFinanzamtsdaten.h"

namespace tamo::oxa2 {

/// The record into which the host writes what it knows of one tax office.
class Finanzamtsdaten final : public iface::IFinanzamtsdaten {
 public:
  Finanzamtsdaten() = default;
  explicit Finanzamtsdaten(long nummer) : feld01_(std::to_string(nummer)), feld02_(false) {}

  const std::string& getFeld01() const override { return feld01_; }
  void setFeld01(const std::string& wert) override { feld01_ = wert; }
  bool getFeld02() const override { return feld02_; }
  void setFeld02(bool wert) override { feld02_ = wert; }
  bool getFeld03() const override { return feld03_; }
  void setFeld03(bool wert) override { feld03_ = wert; }

  const std::string& getName() const override { return name_; }
  void setName(const std::string& wert) override { name_ = wert; }
  const std::string& getNameZusatz() const override { return nameZusatz_; }
  void setNameZusatz(const std::string& wert) override { nameZusatz_ = wert; }
  const std::string& getAdressteil1() const override { return adressteil1_; }
  void setAdressteil1(const std::string& wert) override { adressteil1_ = wert; }
  const std::string& getAdressteil2() const override { return adressteil2_; }
  void setAdressteil2(const std::string& wert) override { adressteil2_ = wert; }
  const std::string& getAdressteil3() const override { return adressteil3_; }
  void setAdressteil3(const std::string& wert) override { adressteil3_ = wert; }

#define TAMO_FELD(nr)                                                     \
  const std::string& getFeld##nr() const override { return feld##nr##_; } \
  void setFeld##nr(const std::string& wert) override { feld##nr##_ = wert; }
  TAMO_FINANZAMTSDATEN_WEITERE_FELDER(TAMO_FELD)
#undef TAMO_FELD

 private:
  std::string feld01_;
  bool feld02_ = true;
  bool feld03_ = false;
  std::string name_;
  std::string nameZusatz_;
  std::string adressteil1_;
  std::string adressteil2_;
  std::string adressteil3_;
#define TAMO_FELD(nr) std::string feld##nr##_;
  TAMO_FINANZAMTSDATEN_WEITERE_FELDER(TAMO_FELD)
#undef TAMO_FELD
};

}  // namespace tamo::oxa2
