#pragma once

#include <string>

#include "host/api/IEinstellungen.h"
#include "host/services/HostContext.h"

namespace tamo::host {

/// A view of a context's settings, which must outlive it.
class Einstellungen : public iface::IEinstellungen {
 public:
  explicit Einstellungen(const HostContext::Settings& settings) : settings_(settings) {}

  int getString(const std::string& key, std::string& value) const override;
  int getInt(const std::string& key, int& value) const override;
  int getPath(const std::string& key, std::string& value) const override { return getString(key, value); }

 private:
  const HostContext::Settings& settings_;
};

}  // namespace tamo::host
