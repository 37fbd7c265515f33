#pragma once

#include <cstdint>
#include <string>

#include "comp/tamooxa2/services/BasePluginService.h"
#include "host/api/IQueltoDataProcessingService.h"
#include "host/api/ResultCode.h"
#include "plugin/ustva/Plugin.h"

namespace tamo::ustva {

/// Reads, checks and prints advance returns and their two sister filings. It keeps nothing of a request. A null
/// request or result text throws std::invalid_argument.
class UStVADataProcessingService final : public oxa2::BasePluginService<iface::IQueltoDataProcessingService> {
 public:
  /// Takes the context over; everything else must outlive the service.
  UStVADataProcessingService(rules::IQRValidator* validator, const unsigned char* druckvorlage,
                             std::uint32_t druckvorlageGroesse, const DruckvorlageInfo* druckvorlageInfo,
                             iface::IHostContext* context)
      : BasePluginService(context),
        validator_(validator),
        druckvorlage_(druckvorlage),
        druckvorlageGroesse_(druckvorlageGroesse),
        druckvorlageInfo_(druckvorlageInfo) {}

  int readNutzdaten(iface::IVorgang* vorgang, void* zusatz) override;
  int zusatzOperation1(void* /*erstes*/, void* /*zweites*/) override { return iface::ResultCode::NotSupported; }
  int zusatzOperation2(void* /*erstes*/, void* /*zweites*/, void* /*drittes*/) override {
    return iface::ResultCode::NotSupported;
  }
  /// Throws oxa2::XmlError for an incoming result document that cannot be read.
  int process(iface::IVorgang* vorgang, iface::IDefinitionsdatenService* definitionsdaten, void* zusatz,
              std::string* ergebnisXml) override;
  int print(iface::IVorgang* vorgang, iface::IDefinitionsdatenService* definitionsdaten,
            print2::IPrintEngine* engine) override;

 private:
  rules::IQRValidator* validator_;
  const unsigned char* druckvorlage_;
  std::uint32_t druckvorlageGroesse_;
  const DruckvorlageInfo* druckvorlageInfo_;
};

}  // namespace tamo::ustva
