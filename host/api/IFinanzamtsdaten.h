#pragma once

#include <string>

namespace tamo::plugin2::iface {

/// Applies X to the number of each text field that the plugin only carries for the host.
// clang-format off
#define TAMO_FINANZAMTSDATEN_WEITERE_FELDER(X)                                  \
  X(09) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) \
  X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33)
// clang-format on

/// The record of one tax office, which the plugin provides and the host fills.
class IFinanzamtsdaten {
 public:
  virtual ~IFinanzamtsdaten() = default;

  /// The office's number.
  virtual const std::string& getFeld01() const = 0;
  virtual void setFeld01(const std::string& wert) = 0;
  virtual bool getFeld02() const = 0;
  virtual void setFeld02(bool wert) = 0;
  virtual bool getFeld03() const = 0;
  virtual void setFeld03(bool wert) = 0;

  virtual const std::string& getName() const = 0;
  virtual void setName(const std::string& wert) = 0;
  virtual const std::string& getNameZusatz() const = 0;
  virtual void setNameZusatz(const std::string& wert) = 0;
  virtual const std::string& getAdressteil1() const = 0;
  virtual void setAdressteil1(const std::string& wert) = 0;
  virtual const std::string& getAdressteil2() const = 0;
  virtual void setAdressteil2(const std::string& wert) = 0;
  virtual const std::string& getAdressteil3() const = 0;
  virtual void setAdressteil3(const std::string& wert) = 0;

  // getFeld09 and setFeld09 up to getFeld33 and setFeld33.
#define TAMO_FELD(nr)                                 \
  virtual const std::string& getFeld##nr() const = 0; \
  virtual void setFeld##nr(const std::string& wert) = 0;
  TAMO_FINANZAMTSDATEN_WEITERE_FELDER(TAMO_FELD)
#undef TAMO_FELD
};

}  // namespace tamo::plugin2::iface
