#pragma once

#include <string>

#include <boost/any.hpp>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IPluginRegistry.h"
#include "rules/engine/IQRValidator.h"

namespace tamo::oxa2 {

/// The key under which a service that prints names its template.
inline constexpr const char* kDruckvorlageInformation = "Druckvorlage-Information";

/// What the host is told about a rule set with each of its services.
iface::PluginInformation getPluginInformation(const rules::IQRValidator* validator);

/// Enters the value if it is a text that is not empty, and the key is new.
void copyProperty(const boost::any& wert, const std::string& key, iface::PluginInformation& information);

}  // namespace tamo::oxa2
