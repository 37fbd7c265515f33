#pragma once

#include <string>

namespace queltorules_30_0 {

/// What the root element says about its payload. The getters answer what was last set.
class ISteuerungsInformation {
 public:
  virtual ~ISteuerungsInformation() = default;

  virtual std::string getArt() const = 0;
  virtual std::string getVersion() const = 0;
  virtual void setArt(const std::string& art) = 0;
  virtual void setVersion(const std::string& version) = 0;
};

}  // namespace queltorules_30_0
