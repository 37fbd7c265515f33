#include "plugin/ustva/Plugin.h"

#include "plugin/ustva/EmbeddedFiles.h"
#include "ruleset/ustva_2017/QRValidator_tamo_ustva_2017.h"

namespace tamo::ustva {

rules::IQRValidator* getValidator() {
  static tamo_ustva_2017::QRValidator_tamo_ustva_2017 validator;
  return &validator;
}

const DruckvorlageInfo& getDruckvorlageInfo() {
  static const DruckvorlageInfo info{.version = "1.6.9.8.8",
                                     .datenart = "UStVA",
                                     .jahr = "2017",
                                     .dateiname = "2017_UStVA.xml",
                                     .unkomprimierteGroesse = kDruckvorlage.size};
  return info;
}

}  // namespace tamo::ustva
