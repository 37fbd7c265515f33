#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace tamo::util::xml {

/// One count on the XML parser library, which stays initialised while any is held. Whatever owns an object of that
/// library declares one of these before it; the order in which statics die at exit or unload then does not matter.
class XercesPlatform {
 public:
  XercesPlatform() { xercesc::XMLPlatformUtils::Initialize(); }
  XercesPlatform(const XercesPlatform&) = delete;
  XercesPlatform& operator=(const XercesPlatform&) = delete;
  ~XercesPlatform() { xercesc::XMLPlatformUtils::Terminate(); }
};

}  // namespace tamo::util::xml
