#pragma once

#include "comp/tamooxa2/Namespaces.h"
#include "comp/tamooxa2/print/DruckvorlageInfo.h"
#include "rules/engine/IQRValidator.h"

namespace tamo::ustva {

using oxa2::DruckvorlageInfo;

inline constexpr const char* kPluginName = "UStVA_2017";
/// The name that a printout shows.
inline constexpr const char* kLibraryName = "torvak_2017";
inline constexpr const char* kProductVersion = "27, 4, 4, 0";
inline constexpr const char* kFileVersion = "2018, 2, 4, 0";

/// The one validator of the process. It lives from the first call until the library is unloaded.
rules::IQRValidator* getValidator();

/// Describes kDruckvorlage; valid until the library is unloaded.
const DruckvorlageInfo& getDruckvorlageInfo();

}  // namespace tamo::ustva
