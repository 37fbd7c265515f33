#pragma once

#include <string>

#include "comp/tamooxa2/Namespaces.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/IIdentifier.h"

namespace tamo::oxa2 {

/// Adds an identifier that matches every instance for each first-page field in and below the container at that path.
/// The caller owns them: see OxaValidator::freeIdentifiers. Whatever the meta model lacks is logged and skipped.
void collectKontextFelder(const std::string& kontext, const rules::IMetaDatenartVZApp* meta,
                          rules::IdentifierMenge& felder);

}  // namespace tamo::oxa2
