#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/INutzdaten.h"
#include "host/api/IVorgang.h"
#include "host/services/Vorgangsdaten.h"

namespace tamo::host {

/// One request. Once read it holds objects of the plugin, so it must be destroyed before that is unloaded.
class Vorgang : public iface::IVorgang {
 public:
  Vorgang(std::string xmlDaten, Auftrag auftrag) : xmlDaten_(std::move(xmlDaten)), vorgangsdaten_(std::move(auftrag)) {}

  const std::string& getXmlDaten() const override { return xmlDaten_; }
  Vorgangsdaten* getVorgangsdaten() override { return &vorgangsdaten_; }
  iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
  void setNutzdaten(iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }

  void setDatenTeilBereich(const iface::XmlBereich* bereich) override {
    datenTeil_ = bereich != nullptr ? std::string_view(bereich->first, bereich->second) : std::string_view();
  }
  std::string_view getDatenTeil() const { return datenTeil_; }

  void setPluginVersion(const std::string& version) override { pluginVersion_ = version; }
  void setPluginName(const std::string& name) override { pluginName_ = name; }
  const std::string& getPluginVersion() const { return pluginVersion_; }
  const std::string& getPluginName() const { return pluginName_; }

 private:
  const std::string xmlDaten_;
  Vorgangsdaten vorgangsdaten_;
  std::unique_ptr<iface::INutzdaten> nutzdaten_;
  std::string_view datenTeil_;
  std::string pluginVersion_;
  std::string pluginName_;
};

}  // namespace tamo::host
