#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "rules/xml/ISteuerungsInformation.h"

namespace tamo::oxa2 {

/// Receives kind and version of a payload from its reader.
class OxaSteuerungsInformation final : public rules::ISteuerungsInformation {
 public:
  std::string getArt() const override { return art_; }
  std::string getVersion() const override { return version_; }
  void setArt(const std::string& art) override { art_ = art; }
  void setVersion(const std::string& version) override { version_ = version; }

 private:
  std::string art_;
  std::string version_;
};

}  // namespace tamo::oxa2
