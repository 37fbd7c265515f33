#pragma once

#include <string>

#include "comp/tamooxa2/services/BaseResolverService.h"

namespace tamo::ustva::az2017 {

using oxa2::SchemaEintrag;

/// Hands out the schemas of the envelope and of the payload for 2017.
class SchemaResolverService final : public oxa2::BaseResolverService {
 public:
  explicit SchemaResolverService(iface::IHostContext* context);

  bool getRootSchema(std::string& schema) const override;
  bool getZusatzSchema(std::string& /*schema*/) const override { return false; }
  std::string getSchemaPartName() const override { return "Teil3_MORSA_AnmSt_v3.6"; }
};

}  // namespace tamo::ustva::az2017
