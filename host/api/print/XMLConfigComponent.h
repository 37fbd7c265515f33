#pragma once

#include <string>
#include <utility>

#include "host/api/print/SimplyTypedMap.h"

namespace tamo::print2 {

/// An object that a "komponente" element of the page description asks for. The engine sets all three values before
/// it uses the object.
class XMLConfigComponent : public BaseObject {
 public:
  virtual std::string getKomponentenName() const { return name_; }
  /// The element's position in its configuration.
  virtual int getKomponentenNummer() const { return nummer_; }
  virtual void setKomponentenName(const std::string& name) { name_ = name; }
  virtual void setKonfiguration(BaseIntrusivePtr<SimplyTypedMap> konfiguration) {
    konfiguration_ = std::move(konfiguration);
  }
  /// The element's "variable" children; never null.
  virtual BaseIntrusivePtr<SimplyTypedMap> getKonfiguration() {
    if (!konfiguration_) konfiguration_ = new SimplyTypedMap;
    return konfiguration_;
  }
  virtual void setKomponentenNummer(int nummer) { nummer_ = nummer; }

 private:
  std::string name_;
  int nummer_ = 0;
  BaseIntrusivePtr<SimplyTypedMap> konfiguration_;
};

}  // namespace tamo::print2
