#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

namespace tamo::oxa2 {

/// The description of the field with that name or path; null when the data kind has no such field.
const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& feldName);

/// The path of the field with that name. Every failure is a std::runtime_error that names the field.
std::string getMetaPfadName(const std::string& feldName, const rules::IMetaDatenartVZApp* meta);

}  // namespace tamo::oxa2
