#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace queltorules_30_0 {

/// Holds one count on the parser platform. Declare it ahead of every member that the platform must outlive.
class XmlPlattform {
 public:
  explicit XmlPlattform(const char* locale = xercesc::XMLUni::fgXercescDefaultLocale) {
    xercesc::XMLPlatformUtils::Initialize(locale);
  }
  XmlPlattform(const XmlPlattform&) = delete;
  XmlPlattform& operator=(const XmlPlattform&) = delete;
  ~XmlPlattform() { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace queltorules_30_0
