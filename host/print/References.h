#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/api/print/FormatStateVariables.h"
#include "host/print/description/Vorlage.h"

namespace tamo::print2 {

/// No text of a printout may be longer; this bounds the work that a template or an unchecked value can cause.
inline constexpr std::size_t kLongestText = 65'536;

/// A text of the description with each ${name} replaced by the variable's value, or by nothing. The values are not
/// searched again. A \${name} is kept for fillPageReferences, in a form that no filing can spell. Throws PrintError
/// when the text grows beyond all reason.
std::string expandReferences(std::string_view text, const FormatStateVariables& variables);

/// Fills in the kept references to haru.seitennummer and haru.seitengesamt. Any other, and without a page every one,
/// reads ${name} again.
std::string fillPageReferences(std::string_view text, const PagePosition* page);

}  // namespace tamo::print2
