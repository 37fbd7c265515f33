#pragma once

#include <map>
#include <string>

#include "comp/tamooxa2/services/BasePluginService.h"
#include "host/api/IProcessingInfoService.h"

namespace tamo::oxa2 {

class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
 public:
  using BasePluginService::BasePluginService;

  bool getProperty(const std::string& key, std::string& value) const override {
    const auto eintrag = eigenschaften_.find(key);
    if (eintrag == eigenschaften_.end()) return false;
    value = eintrag->second;
    return true;
  }

  void setProperty(const std::string& key, const std::string& value) override { eigenschaften_.emplace(key, value); }

 private:
  // The first value of a key stays, so this one can never be set.
  std::map<std::string, std::string> eigenschaften_{{"isBetaVersion", "false"}};
};

}  // namespace tamo::oxa2
