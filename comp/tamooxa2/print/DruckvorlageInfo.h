#pragma once

#include <cstdint>
#include <string>

namespace tamo::oxa2 {

/// Describes the print template that a plugin has built in.
struct DruckvorlageInfo {
  std::string version;
  std::string datenart;
  std::string jahr;
  std::string dateiname;
  std::uint32_t unkomprimierteGroesse = 0;
};

namespace PrintUtils {

/// How the template is made known to the host: "file*version".
inline std::string getDruckvorlageInformation(const DruckvorlageInfo& info) {
  return info.dateiname + '*' + info.version;
}

}  // namespace PrintUtils

}  // namespace tamo::oxa2
